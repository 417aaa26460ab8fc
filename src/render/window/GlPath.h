// Which OpenGL the window asks for: desktop 3.3 core, or ES 3.0 as a phone has (`--gles`).
// The shaders are the same; only their first lines differ.
#pragma once

namespace kerbside {

enum class GlPath { Core33, Es30 };

// The version line and precision defaults that start every shader of that path.
inline const char* ShaderPreamble(GlPath path) {
    return path == GlPath::Core33 ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n";
}

}  // namespace kerbside
