// The OpenGL entry points the renderer uses. Both paths (3.3 core and ES 3.0) call the same
// functions, which Mesa's dispatch library resolves for whichever context is current; the renderer
// keeps to the subset both APIs share.
#pragma once

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
