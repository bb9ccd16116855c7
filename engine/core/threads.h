#pragma once
// Whether this build can start helper threads. The desktop can; the web build runs on the page's
// one thread (the browser gives a page workers only under rules a plain static server does not
// meet), so what would go to a helper is done on the calling thread, or later, when it is needed.

namespace eng {

#ifdef __EMSCRIPTEN__
inline constexpr bool kHelperThreads = false;
#else
inline constexpr bool kHelperThreads = true;
#endif

}  // namespace eng
