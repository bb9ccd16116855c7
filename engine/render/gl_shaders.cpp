/*
 * Holds GLSL source for a shadow depth pass and for the passes that draw meshes, outlines,
 * background, particles and flat UI quads. The lit shader reads the depth the shadow pass wrote,
 * so the two must agree on the light matrix and on where each mesh stands. Colour uniforms and
 * attributes are worked on as linear values and turned into sRGB in the shaders, so a framebuffer
 * that encoded again would wash the picture out. Attribute locations are fixed in the text, and
 * vertex buffers must be laid out to match.
 */
#include "engine/render/gl_shaders.h"

namespace eng::shaders {

const char* const kCommon = R"(
vec3 EncodeSrgb(vec3 c) {
  c = clamp(c, 0.0, 1.0);
  return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(vec3(0.0031308), c));
}
// Rolls bright values off smoothly instead of clipping them flat.
vec3 Shoulder(vec3 c) {
  const float knee = 0.8;
  vec3 over = max(c - knee, 0.0);
  return min(c, vec3(knee)) + (1.0 - knee) * (1.0 - exp(-over / (1.0 - knee)));
}
)";

// Only the shadow lookup position moves along the normal, by uNormalOffset in world units; the
// drawn position stays put.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uLightViewProj;
uniform vec4 uTint;
uniform float uNormalOffset;
out vec3 vNormal;
out vec4 vColor;
out vec4 vLight;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 n = normalize(uNormalMatrix * aNormal);
  vNormal = n;
  vColor = aColor * uTint;
  // Sampling the shadow a little off the surface keeps lit faces free of self-shadow speckle.
  vLight = uLightViewProj * vec4(world.xyz + n * uNormalOffset, 1.0);
  gl_Position = uViewProj * world;
}
)";

// The direction uniforms are used as given, so they must be unit length and point away from the
// surface. Points outside the shadow map's sides or past its far end count as lit. The lookup
// still runs when uShadowOn is 0, which just cancels its effect. Shadow fades in with facing: at
// ndl 0.15 it has half its strength. Wrapped light reaches zero at ndl -0.35 and is about 0.26 at
// ndl 0.
const char* const kLitFragment = R"(
in vec3 vNormal;
in vec4 vColor;
in vec4 vLight;
out vec4 fragColor;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform float uShadowOn;
uniform float uShadowStrength;
uniform float uShadowTaps;
uniform vec3 uKeyDir;
uniform vec3 uKeyColor;
uniform vec3 uFillDir;
uniform vec3 uFillColor;
uniform vec3 uSkyDir;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uToCamera;
uniform vec3 uRimColor;
uniform vec3 uHighlightColor;
uniform float uHighlight;

float KeyVisibility() {
  vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  // One filtered 2x2 tap where frames must be cheap; else nine, close enough to blend into one
  // soft edge.
  if (uShadowTaps < 2.0) return texture(uShadowMap, p.xyz);
  float sum = 0.0;
  for (int y = -1; y <= 1; ++y)
    for (int x = -1; x <= 1; ++x)
      sum += texture(uShadowMap, vec3(p.xy + vec2(float(x), float(y)) * uShadowTexel, p.z));
  return sum / 9.0;
}

void main() {
  vec3 n = normalize(vNormal);
  vec3 base = vColor.rgb;
  float ndl = dot(n, uKeyDir);
  // Surfaces turning away from the key are dark already; leaving the shadow map out there hides
  // the facets a curved mesh throws on its own terminator.
  float facing = smoothstep(0.0, 0.3, ndl);
  float visible = 1.0 - uShadowStrength * uShadowOn * facing * (1.0 - KeyVisibility());
  // Wrapped diffuse: the key light reaches a little past the terminator, for soft shading.
  float wrapped = clamp((ndl + 0.35) / 1.35, 0.0, 1.0);
  vec3 ambient = mix(uGroundColor, uSkyColor, dot(n, uSkyDir) * 0.5 + 0.5);
  vec3 light = ambient * mix(0.8, 1.0, visible)
             + uKeyColor * (wrapped * visible)
             + uFillColor * max(dot(n, uFillDir), 0.0);
  vec3 color = base * light;
  vec3 h = normalize(uKeyDir + uToCamera);
  color += uKeyColor * (pow(max(dot(n, h), 0.0), 48.0) * 0.3 * visible * step(0.0, ndl));
  float rim = pow(1.0 - max(dot(n, uToCamera), 0.0), 3.0);
  color += uRimColor * rim;
  color += uHighlightColor * (uHighlight * (0.06 + 0.7 * rim));
  fragColor = vec4(EncodeSrgb(Shoulder(color)), vColor.a);
}
)";

// Must place vertices as kLitVertex does, without its normal offset, or shadows drift from their
// casters.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightViewProj;
uniform mat4 uModel;
void main() { gl_Position = uLightViewProj * (uModel * vec4(aPosition, 1.0)); }
)";

// The shadow lookup compares depth, which rasterization supplies; this colour carries nothing.
const char* const kDepthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Scaling by uViewport measures the direction in pixels, so the width holds on viewports that
// aren't square. Multiplying by clip.w cancels the perspective divide, keeping the width equal at
// any distance. Width 3 on a 960-pixel height moves a vertex 6/960 in NDC, which is 3 pixels. A
// normal with no direction on screen leaves its vertex in place.
const char* const kOutlineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec3 aOutlineNormal;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec2 uViewport;
uniform float uWidth;
void main() {
  vec4 clip = uViewProj * (uModel * vec4(aPosition, 1.0));
  vec2 d = (uViewProj * vec4(normalize(uNormalMatrix * aOutlineNormal), 0.0)).xy * uViewport;
  float len = length(d);
  vec2 dir = len > 1e-5 ? d / len : vec2(0.0);
  clip.xy += dir * (uWidth * 2.0) / uViewport * clip.w;
  gl_Position = clip;
}
)";

// Skips Shoulder, so channels above 1 clip.
const char* const kOutlineFragment = R"(
out vec4 fragColor;
uniform vec3 uColor;
void main() { fragColor = vec4(EncodeSrgb(uColor), 1.0); }
)";

// Vertex IDs 0 to 2 give (-1,-1), (3,-1) and (-1,3), one triangle covering the screen without any
// vertex buffer. Depth lands on the far plane, so a depth test against a cleared 1.0 must accept
// equal values.
const char* const kBackgroundVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID >> 1) * 4 - 1));
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Corners darken most, to 1 - 0.18 * 0.5 = 0.91. Noise goes in after encoding, where the 8-bit
// rounding happens, and spans one step.
const char* const kBackgroundFragment = R"(
in vec2 vUv;
out vec4 fragColor;
uniform vec3 uTop;
uniform vec3 uBottom;
void main() {
  vec3 c = mix(uBottom, uTop, smoothstep(0.0, 1.0, vUv.y));
  vec2 q = vUv - 0.5;
  c *= 1.0 - 0.18 * dot(q, q);
  // A little noise hides the gradient's 8-bit steps.
  float noise = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453);
  fragColor = vec4(EncodeSrgb(c) + (noise - 0.5) / 255.0, 1.0);
}
)";

// Vertex IDs 0 to 3 make a triangle strip. aCentre.w is the full width, given unit uRight and uUp.
const char* const kParticleVertex = R"(
layout(location = 0) in vec4 aCentre;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vec2 c = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 2.0 - 1.0;
  vCorner = c;
  vColor = aColor;
  vec3 world = aCentre.xyz + (uRight * c.x + uUp * c.y) * (aCentre.w * 0.5);
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Alpha reaches zero at radius 1, hiding the quad's corners. Blending must be ONE,
// ONE_MINUS_SRC_ALPHA; at full opacity 15% of the background still shows through.
const char* const kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float r = length(vCorner);
  float body = 1.0 - smoothstep(0.5, 1.0, r);
  float core = 1.0 - smoothstep(0.0, 0.45, r);
  vec3 c = EncodeSrgb(vColor.rgb + core * 0.5);
  float a = body * vColor.a;
  // Premultiplied and a little additive, so bursts glow without washing out what they cross.
  fragColor = vec4(c * a, a * 0.85);
}
)";

// aRect holds two opposite corners in pixels, with y down from the top. aParams is corner radius,
// edge softness, pie fill and texture mode. The grown margin pushes vUv past the rectangle's own
// range, so vUvBox carries the limits, sorted to allow flipped coordinates.
const char* const kUiVertex = R"(
layout(location = 0) in vec4 aRect;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aUv;
layout(location = 3) in vec4 aParams;
uniform vec2 uViewport;
out vec2 vLocal;
out vec2 vHalf;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vParams;
flat out vec4 vUvBox;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
  vec2 halfSize = (aRect.zw - aRect.xy) * 0.5;
  vec2 centre = (aRect.xy + aRect.zw) * 0.5;
  // Grow the quad so the soft edge has room outside the rectangle.
  vec2 local = (corner * 2.0 - 1.0) * (halfSize + vec2(max(aParams.y, 1.0) * 0.5 + 1.0));
  vLocal = local;
  vHalf = halfSize;
  vUv = mix(aUv.xy, aUv.zw, (local + halfSize) / max(halfSize * 2.0, vec2(1e-4)));
  vUvBox = vec4(min(aUv.xy, aUv.zw), max(aUv.xy, aUv.zw));
  vColor = vec4(EncodeSrgb(aColor.rgb), aColor.a);
  vParams = aParams;
  vec2 px = centre + local;
  gl_Position = vec4(px.x / uViewport.x * 2.0 - 1.0, 1.0 - px.y / uViewport.y * 2.0, 0.0, 1.0);
}
)";

// d is the signed pixel distance to the rounded edge, negative inside, and coverage is 0.5 on the
// edge itself. The pie edge turns its angle into arc length, so it stays about a pixel soft at any
// radius; fill 0.25 ends at 3 o'clock. Texture mode 0 is plain, 1 multiplies by the texel, 2 takes
// red as alpha. Colour leaves unmultiplied, so it needs SRC_ALPHA blending, unlike the particles.
const char* const kUiFragment = R"(
in vec2 vLocal;
in vec2 vHalf;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vParams;
flat in vec4 vUvBox;
out vec4 fragColor;
uniform sampler2D uTexture;
void main() {
  float radius = min(vParams.x, min(vHalf.x, vHalf.y));
  vec2 q = abs(vLocal) - vHalf + radius;
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
  float coverage = clamp(0.5 - d / max(vParams.y, 1.0), 0.0, 1.0);
  float fill = vParams.z;
  if (fill < 1.0) {
    // Clockwise from 12 o'clock, with y pointing down the screen.
    float a = atan(vLocal.x, -vLocal.y);
    if (a < 0.0) a += 6.2831853;
    coverage *= clamp((fill * 6.2831853 - a) * length(vLocal) + 0.5, 0.0, 1.0);
  }
  vec4 c = vColor;
  if (vParams.w > 0.5) {
    vec4 texel = texture(uTexture, clamp(vUv, vUvBox.xy, vUvBox.zw));
    if (vParams.w > 1.5) c.a *= texel.r;
    else c *= texel;
  }
  fragColor = vec4(c.rgb, c.a * coverage);
}
)";

}  // namespace eng::shaders
