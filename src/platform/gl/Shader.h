#pragma once

#include <string_view>

#include "platform/core/Math.h"
#include "platform/gl/Gpu.h"

namespace rz {

// A linked GL program. Main thread only; keep it in a service, so that it goes with its context.
class Shader {
public:
    // Both sources get "#version 300 es", high precision and then `header` put before them. Throws an Error
    // with the compiler's log.
    Shader(std::string_view vertex, std::string_view fragment, std::string_view header = {});

    void Use() const;
    // -1 for a uniform that the program does not use; setting that one does nothing.
    int Location(const char* uniform) const;
    void BindBlock(const char* block, int binding) const;

    // These go to the program in use.
    static void Set(int location, int value);
    static void Set(int location, float value);
    static void Set(int location, Vector2 value);
    static void Set(int location, Vector3 value);
    static void Set(int location, Vector4 value);
    static void Set(int location, const Matrix4& value);

    template <class T>
    void Set(const char* uniform, const T& value) const {
        Set(Location(uniform), value);
    }

private:
    GlObject _program{GlObject::Kind::Program};
};

} // namespace rz
