#pragma once
// The renderer's shader sources, written once for both GL 3.3 core and GLES 3.0 (GlProgram puts
// the version line in front). Every stage starts with kCommon.
namespace eng::shaders {

extern const char* const kCommon;     // display encoding and the highlight shoulder
extern const char* const kLitVertex;  // meshes: lit, shadowed, tinted
extern const char* const kLitFragment;
extern const char* const kDepthVertex;  // the key light's shadow map
extern const char* const kDepthFragment;
extern const char* const kOutlineVertex;  // the held object's rim, pushed out in screen pixels
extern const char* const kOutlineFragment;
extern const char* const kBackgroundVertex;  // the vertical gradient behind everything
extern const char* const kBackgroundFragment;
extern const char* const kParticleVertex;  // soft round billboards, one instance each
extern const char* const kParticleFragment;
extern const char* const
    kUiVertex;  // rounded, soft, textured or pie-masked quads, one instance each
extern const char* const kUiFragment;

}  // namespace eng::shaders
