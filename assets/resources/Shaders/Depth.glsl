// What the sun sees.
VARYING vec2 vUv;

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uModel;
// The texture's tiling and offset.
uniform vec4 uMaterial;

void main() {
    vUv = aUv * uMaterial.xy + uMaterial.zw;
    gl_Position = uModel * vec4(aPosition, 1.0);
}

#else

uniform sampler2D uTexture;

void main() {
#if CUTOUT
    if (texture(uTexture, vUv).a < 0.45) discard;
#endif
}

#endif
