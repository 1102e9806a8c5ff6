// Every material. A matt surface is lit at its vertices unless a shadow or a lamp falls on it.
#define SHINY (SPECULAR == 1 || COATED == 1)
#define LIT_PER_PIXEL (SHINY || SHADOWED == 1 || LAMP_LIT == 1)
#define MAPPED (TEXTURED == 1 || EMISSION_MAPPED == 1)

uniform vec4 uMaterial[6];
#define COLOR uMaterial[0].rgb
#define OPACITY uMaterial[0].a
#define TILING uMaterial[1]
#define REFLECTANCE uMaterial[2].rgb
#define METALLIC uMaterial[2].a
#define EMISSION uMaterial[3].rgb
#define DIFFUSE uMaterial[3].a
#define COAT uMaterial[4].x
#define DEPTH uMaterial[4].y
#define FLAKES uMaterial[4].z
#define HIDES_WHAT_IS_BEHIND uMaterial[4].w
#define HIGHLIGHT uMaterial[5].xy
#define GLOSS uMaterial[5].z

uniform vec3 uToSun;
uniform vec3 uSunLight;

// As it is shown, or linear where it is still to be lit.
VARYING vec4 vColor;
#if MAPPED
VARYING vec2 vUv;
#endif
#if FOGGED
VARYING float vFog;
#endif
#if LIT_PER_PIXEL
VARYING vec3 vLight;
#endif
#if SHINY || LAMP_LIT
VARYING vec3 vFromEye;
// w is the occlusion.
VARYING vec4 vNormal;
#endif
#if SHADOWED
// w is how much of the sun would reach it.
VARYING vec4 vShadow;
#endif
#if FLAKED
VARYING vec3 vGrain;
#endif

// The tone curve comes before the texture, so that it can run at the vertices; it assumes one of middling brightness.
vec3 Matt(vec3 light) {
#if TEXTURED
    return Shown(light * 0.36) / 0.6;
#else
    return Shown(light);
#endif
}

vec3 OwnLight() {
#if EMISSION_MAPPED
    return vec3(0.0);
#else
    return EMISSION * EMISSION * 3.0;
#endif
}

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aNormal;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aBaked;

uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec3 uEye;
uniform vec4 uFogPlane;
// How far the baked lamps and the baked shadows of the sun hold.
uniform vec2 uBaked;
uniform vec3 uLampFill;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 normal = normalize(mat3(uNormalMatrix) * aNormal.xyz);
    gl_Position = uViewProjection * world;
    vColor = vec4(aColor.rgb * COLOR, aColor.a);

#if MAPPED && WORLD_MAPPED
    vec3 facing = abs(normal);
    vec2 uv = facing.y > 0.7 ? world.xz : facing.x > facing.z ? world.zy : world.xy;
    vUv = vec2(uv.x, -uv.y) * TILING.xy + TILING.zw;
#elif MAPPED
    vUv = aUv * TILING.xy + TILING.zw;
#endif
#if FOGGED
    vFog = 1.0 - dot(uFogPlane, vec4(world.xyz - uEye, 1.0));
#endif
#if FLAKED
    vGrain = aPosition * 400.0;
#endif
#if SHINY || LAMP_LIT
    vFromEye = world.xyz - uEye;
    vNormal = vec4(normal, aNormal.w);
#endif

#if LIT
    vColor.rgb *= vColor.rgb;
    vec3 light = mix(uAmbientEquator, normal.y > 0.0 ? uAmbientSky : uAmbientGround, abs(normal.y)) * aNormal.w;
    light += (aBaked.r > 0.0 ? aBaked.rgb * aBaked.rgb : uLampFill * (0.7 + 0.3 * normal.y) * aNormal.w) * uBaked.x;
    // With no shadow map, the baked occlusion has to stand in for one.
    float sun = max(dot(normal, uToSun), 0.0) * mix(mix(0.1, 1.0, aNormal.w), aBaked.w, uBaked.y);
#if SHADOWED
    vShadow = vec4((uShadowMatrix * vec4(world.xyz + normal * 0.03, 1.0)).xyz, sun);
#else
    light += uSunLight * sun;
#endif
#if LIT_PER_PIXEL
    vLight = light;
#else
    vColor.rgb = Matt(vColor.rgb * (light * DIFFUSE + OwnLight()));
#endif
#endif
}

#else

uniform sampler2D uTexture;
uniform sampler2D uEmissionMap;
uniform sampler2D uBaseReflection;
uniform sampler2D uCoatReflection;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform float uReflectionScale;
uniform vec3 uFogColor;
// For each: its place from the eye and 1 / range squared; its axis and the cosine of its edge; its light and how
// fast that edge fades.
uniform vec4 uLamps[12];
uniform int uLampCount;

out vec4 oColor;

#if SHADOWED
float SunShare() {
#if SOFT_SHADOWED
    vec3 a = vec3(1.1, 0.4, 0.0) * uShadowTexel;
    vec3 b = vec3(-a.y, a.x, 0.0);
    float share = 0.25 * (texture(uShadowMap, vShadow.xyz + a) + texture(uShadowMap, vShadow.xyz - a) +
                          texture(uShadowMap, vShadow.xyz + b) + texture(uShadowMap, vShadow.xyz - b));
#else
    float share = texture(uShadowMap, vShadow.xyz);
#endif
    vec3 fromMiddle = abs(vShadow.xyz - 0.5);
    return mix(share, 1.0, clamp(max(max(fromMiddle.x, fromMiddle.y), fromMiddle.z) * 12.0 - 5.0, 0.0, 1.0));
}
#endif

#if LAMP_LIT
vec3 LampLight(vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < uLampCount; ++i) {
        vec3 toLamp = uLamps[i * 3].xyz - vFromEye;
        float squared = dot(toLamp, toLamp);
        toLamp *= inversesqrt(squared);
        float reach = max(1.0 - squared * uLamps[i * 3].w, 0.0);
        float cone = clamp((-dot(toLamp, uLamps[i * 3 + 1].xyz) - uLamps[i * 3 + 1].w) * uLamps[i * 3 + 2].w, 0.0, 1.0);
        // The root lets a headlight show on a road that it only grazes.
        sum += uLamps[i * 3 + 2].rgb * (reach * reach * cone * cone * sqrt(max(dot(normal, toLamp), 0.0)));
    }
    return sum;
}
#endif

vec3 Reflected(sampler2D map, vec2 place) {
    vec3 coded = texture(map, place).rgb;
    coded *= coded;
    return coded * uReflectionScale / (1.0 - coded);
}

vec3 Highlight(float offSun, vec2 shape) {
    float falloff = 1.0 + offSun * shape.x;
    return uSunLight * (shape.y / (falloff * falloff));
}

void main() {
    // Textures come multiplied by their alpha, and the colour stays so from here on.
    vec4 texel = vec4(1.0);
#if TEXTURED
    texel = texture(uTexture, vUv);
#endif
#if CUTOUT
    if (texel.a * vColor.a < 0.45) discard;
    texel = vec4(texel.rgb / texel.a, 1.0);
#endif

#if LIT_PER_PIXEL
    vec3 light = vLight;
    float sunShare = 1.0;
#if SHINY || LAMP_LIT
    vec3 normal = normalize(vNormal.xyz);
#endif
#if SHADOWED
    sunShare = SunShare();
    light += uSunLight * (vShadow.w * sunShare);
#endif
#if LAMP_LIT
    light += LampLight(normal) * vNormal.w;
#endif
#endif

#if SHINY
    vec3 albedo = vColor.rgb;
#if TEXTURED
    vec3 straight = texel.rgb / max(texel.a, 0.004);
    albedo *= straight * straight;
#endif
    vec3 sight = normalize(vFromEye);
    float facing = dot(normal, sight);
    vec3 mirrored = sight - 2.0 * facing * normal;
    vec2 place = mirrored.xz * inversesqrt(max(8.0 + 8.0 * mirrored.y, 1e-4)) + 0.5;
    float offSun = max(1.0 - dot(mirrored, uToSun), 0.0);
    float turned = 1.0 - min(abs(facing), 1.0);
    float fresnel = turned * turned;
    fresnel *= fresnel * turned;
    vec3 reflectance = REFLECTANCE;
#if DEEP
    // Light travels further through the tinted layer at a slant.
    float through = min(turned * DEPTH, 1.0);
    albedo *= mix(vec3(1.25), albedo * 0.3, through);
#endif

    vec3 body = albedo * (light * (DIFFUSE * (1.0 - METALLIC)) + OwnLight());
    vec3 shine = vec3(0.0);
    float cover = OPACITY;
#if SPECULAR
    vec3 around = Reflected(uBaseReflection, place) + Highlight(offSun, HIGHLIGHT) * sunShare;
#if FLAKED
    vec3 cell = fract(floor(vGrain) * 0.1031);
    cell += dot(cell, cell.zyx + 31.32);
    float flake = fract((cell.x + cell.y) * cell.z);
    around *= 1.0 + (flake * flake * 3.0 - 1.0) * FLAKES / (1.0 + 0.04 * dot(vFromEye, vFromEye));
#endif
    reflectance = mix(reflectance, albedo, METALLIC);
    // A coloured metal keeps its own hue under any sky: red would otherwise mirror a blue one as black.
    float strongest = max(max(reflectance.r, reflectance.g), reflectance.b) + 1e-4;
    float purity = 1.0 - min(min(reflectance.r, reflectance.g), reflectance.b) / strongest;
    around = mix(around, vec3(max(around.r, around.b) * 1.5), purity * 0.8);
#if !COATED
    reflectance += max(GLOSS - reflectance, 0.0) * (fresnel * GLOSS);
#endif
    shine = around * reflectance;
#endif
#if COATED
    // Weaker than real lacquer at a slant, or a long bonnet would lose its colour.
    float coat = mix(COAT, 0.5, fresnel);
    body *= 1.0 - coat;
    shine = mix(shine, Reflected(uCoatReflection, place) + Highlight(offSun, vec2(1800.0, 90.0)) * sunShare, coat);
    cover += (1.0 - cover) * coat;
#endif
    shine *= vNormal.w;
#if BLENDED
    vec4 color = vec4(Shown(body * (OPACITY * OPACITY) + shine), cover) * (texel.a * vColor.a);
#else
    vec4 color = vec4(Shown(body + shine), 1.0);
#endif

#else

#if LIT_PER_PIXEL
    vec4 color = vec4(Matt(vColor.rgb * (light * DIFFUSE + OwnLight())), 1.0) * texel;
#else
    vec4 color = vec4(vColor.rgb, 1.0) * texel;
#endif
#if BLENDED
    color *= vColor.a * OPACITY;
#endif
#endif

#if EMISSION_MAPPED
    color.rgb += texture(uEmissionMap, vUv).rgb * EMISSION;
#endif
#if BLENDED
    color.a *= HIDES_WHAT_IS_BEHIND;
#else
    color.a = 1.0;
#endif
#if FOGGED
    float clearness = clamp(vFog, 0.0, 1.0);
    color.rgb = mix(uFogColor * color.a, color.rgb, clearness * clearness);
#endif
    oColor = color;
}

#endif
