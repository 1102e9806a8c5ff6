// The dome with its clouds, or, blended, the sun and the stars.
VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;

void main() {
    vColor = aColor;
    vUv = aUv;
    vec4 place = uModel * vec4(aPosition, 0.0);
    // Just inside the far plane, where rounding cannot clip it.
    gl_Position = vec4(place.xy, place.w * 0.9999997, place.w);
}

#else

uniform sampler2D uTexture;
out vec4 oColor;

void main() {
#if BLENDED
    oColor = vec4(texture(uTexture, vUv).rgb * vColor.rgb * vColor.a, 0.0);
#elif TEXTURED
    vec4 cloud = texture(uTexture, vUv) * vColor.a;
    oColor = vec4(vColor.rgb * (1.0 - cloud.a) + cloud.rgb, 1.0);
#else
    oColor = vec4(vColor.rgb, 1.0);
#endif
}

#endif
