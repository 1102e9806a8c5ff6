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
uniform vec2 uTexel;
// Contrast, saturation and vignette.
uniform vec3 uGrade;
uniform vec3 uShadows;
uniform vec3 uHighlights;
out vec4 oColor;

float Brightness(vec3 color) {
    return dot(color, vec3(0.3, 0.55, 0.15));
}

vec3 At(vec2 offset) {
    return texture(uTexture, vUv + offset * uTexel).rgb;
}

void main() {
    vec3 color = At(vec2(0.0));
#if SMOOTHED
    // Blurs along an edge, never across it.
    float a = Brightness(At(vec2(-0.5, -0.5)));
    float b = Brightness(At(vec2(0.5, -0.5)));
    float c = Brightness(At(vec2(-0.5, 0.5)));
    float d = Brightness(At(vec2(0.5, 0.5)));
    vec2 along = vec2(a + b - c - d, b + d - a - c);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.03), -5.0, 5.0);
    vec3 near = 0.5 * (At(along * 0.17) + At(along * -0.17));
    vec3 far = 0.5 * near + 0.25 * (At(along * 0.5) + At(along * -0.5));
    float middle = Brightness(color);
    float least = min(middle, min(min(a, b), min(c, d)));
    float most = max(middle, max(max(a, b), max(c, d)));
    if (most - least > 0.04) color = Brightness(far) < least || Brightness(far) > most ? near : far;
#endif
#if GRADED
    float brightness = Brightness(color);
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
