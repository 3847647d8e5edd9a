#pragma once

namespace engine::spriteShader {

// One shader in two kinds: the tinted one carries each vertex's colour to its pixels; the other
// serves quads that are neither tinted nor faded, with the same pixels for less of a software
// renderer's time. Put `tinted` before each source for the first kind.
inline constexpr const char* tinted = "#define TINTED\n";

inline constexpr const char* vertex = R"(
    uniform vec2 u_visibleSize;
    attribute vec2 a_position;
    attribute vec2 a_texCoord;
    varying vec2 v_texCoord;
    #ifdef TINTED
    attribute vec4 a_color;
    varying vec4 v_color;
    #endif
    void main()
    {
        gl_Position = vec4(a_position / u_visibleSize * 2.0 - 1.0, 0.0, 1.0);
        v_texCoord = a_texCoord;
        #ifdef TINTED
        v_color = a_color;
        #endif
    })";

inline constexpr const char* fragment = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D u_texture;
    varying vec2 v_texCoord;
    #ifdef TINTED
    varying vec4 v_color;
    #endif
    void main()
    {
        #ifdef TINTED
        gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
        #else
        gl_FragColor = texture2D(u_texture, v_texCoord);
        #endif
    })";

} // namespace engine::spriteShader
