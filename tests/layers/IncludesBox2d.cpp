// Game code may not include Box2D: the build must refuse this file.
#include <box2d/box2d.h>

int main() { return b2_maxPolygonVertices; }
