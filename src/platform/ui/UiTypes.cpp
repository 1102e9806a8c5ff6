/*
 * Reads lengths and insets from text, moves points and boxes between a widget's own pixels and the
 * screen, cuts and grows rectangles, and eases a number over time. Text that does not hold a
 * number ends in an Error, not in a default.
 */
#include "platform/ui/UiTypes.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/scene/Time.h"

namespace rz {
namespace {

constexpr float glideSeconds = 0.12f;

float Number(std::string_view text) {
    const auto number = Text::ToNumber<float>(text);
    if (!number) throw Error("\"{}\" is not a length", text);
    return *number;
}

Vector2 Project(const glm::mat3& matrix, Vector2 point) {
    return matrix * Vector3(point, 1);
}

} // namespace

UiLength UiLength::FromText(std::string_view text) {
    if (text == "auto") return {};
    if (text == "fit") return Kind::Fit;
    if (text.ends_with('%')) return {Kind::Percent, Number(text.substr(0, text.size() - 1))};
    return Number(text);
}

Insets Insets::FromText(std::string_view text) {
    const auto words = Text::Words(text);
    // The remainder is zero only for 1, 2 and 4 words. The test for none must come first, since a
    // remainder by zero is undefined.
    if (words.empty() || 4 % words.size()) throw Error("\"{}\" is not 1, 2 or 4 lengths", text);
    // The index wraps round the words: with "8 16", sides 0 and 2 (top and bottom) get 8, and
    // sides 1 and 3 (right and left) get 16.
    const auto side = [&](size_t index) { return Number(words[index % words.size()]); };
    return {{side(3), side(0)}, {side(1), side(2)}};
}

Vector2 UiState::ToScreen(Vector2 local) const {
    return Project(transform, local);
}

Vector2 UiState::ToLocal(Vector2 screen) const {
    // What is scaled to nothing contains no point.
    return glm::determinant(transform) == 0 ? Vector2(-1) : Project(glm::inverse(transform), screen);
}

Rect UiState::ToScreen(Rect local) const {
    Vector2 low = ToScreen(local.position);
    Vector2 high = low;
    // Under a rotation any corner may be the outermost, so all four are compared.
    for (const Vector2& corner : {Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
        const Vector2 point = ToScreen(local.position + local.size * corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high - low};
}

Rect Intersection(Rect a, Rect b) {
    const Vector2 start = glm::max(a.position, b.position);
    // Rectangles that do not meet give a size of zero, never a negative one.
    return {start, glm::max(glm::min(a.End(), b.End()) - start, 0.0f)};
}

Rect Expanded(Rect rect, float by) {
    return {rect.position - by, rect.size + 2 * by};
}

float Glide::Value() const {
    // The share of the way still to go falls from 1 to 0 and is squared, so the glide starts fast
    // and settles slowly: after 0.06 s it is 0.5, squared 0.25, and three quarters are done.
    const float left = 1 - Clamp01(static_cast<float>(Time::UnscaledNow() - _since) / glideSeconds);
    return Lerp(_to, _from, left * left);
}

void Glide::To(float target) {
    // The same target may be set in every frame without starting the glide again.
    if (target == _to) return;
    // Read before the target and the time change, as Value depends on both. A glide that is turned
    // midway goes on from where it is.
    _from = Value();
    _to = target;
    _since = Time::UnscaledNow();
}

} // namespace rz
