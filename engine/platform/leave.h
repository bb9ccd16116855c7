#pragma once
// Ends the process at once, once the caller has flushed what must be kept (the store): the log
// is written out, then the system takes back memory, the window, the GL context and the
// threads. Nothing is torn down object by object, and nothing waits for the audio thread.
namespace eng {

[[noreturn]] void LeaveProcess(int code);

}  // namespace eng
