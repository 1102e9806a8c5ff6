// Put before both stages of every shader of the renderer, after a 0 or 1 macro for each feature.

// Light as it is shown: straight up to the middle tones, then rolling off towards white. Tone.h has its inverse.
vec3 Shown(vec3 light) {
    return sqrt(light * inversesqrt(1.0 + light * light));
}
