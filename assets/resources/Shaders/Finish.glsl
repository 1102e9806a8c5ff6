// From the cameras' picture to the screen.
VARYING vec2 vUv;

#ifdef VERTEX

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    vUv = vec2(corner.x, 1.0 - corner.y);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}

#else

uniform sampler2D uTexture;
// Contrast, saturation and vignette.
uniform vec3 uGrade;
uniform vec3 uShadows;
uniform vec3 uHighlights;
out vec4 oColor;

void main() {
    vec3 color = texture(uTexture, vUv).rgb;
#if GRADED
    float brightness = dot(color, vec3(0.3, 0.55, 0.15));
    color = mix(vec3(brightness), color, uGrade.y) * mix(uShadows, uHighlights, brightness);
    color = clamp(color, 0.0, 1.0);
    // An S-curve, which leaves black and white where they are.
    color = mix(color, color * color * (3.0 - 2.0 * color), (uGrade.x - 1.0) * 2.0);
    vec2 fromMiddle = vUv - 0.5;
    color *= 1.0 - uGrade.z * 2.0 * dot(fromMiddle, fromMiddle);
#endif
    oColor = vec4(color, 1.0);
}

#endif
