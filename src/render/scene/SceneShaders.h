// The GLSL bodies of the 3D pass (after the path's preamble): instanced meshes lit by a sun and an
// ambient sky term, worked out per vertex (the meshes are faceted, so per vertex is per face),
// which leaves the software renderer's fragments little to do; distance fog stays per fragment,
// as a road or ground plane has its corners far away. Surfaces decorated per fragment (window
// rows and roofs, lane markings, the ground's asphalt, paving and grass, the vehicles' parts painted
// from their atlas) are separate programs, chosen by SURFACE, so plain meshes never pay for them;
// the ridge roofs share the buildings' program, since each program compiled costs the software
// renderer some megabytes. In rain the streets darken, mirror the sky and glint with the sun and
// the street lights; the vehicles' glass glints with the sun. The same
// program flattens the casters onto the ground along the sun for the shadow pass. After dark a
// share of the windows glows, whatever the light outside, and the player's bus throws a cone of
// light ahead (per fragment, as it falls on the road's few large faces); the street lights nearest
// the camera pool their light on the road and pavements under them.
//
// Depth without a second pass: faces that stand near the ground darken towards their foot (per
// vertex, and per fragment on facades, whose faces span a whole building), and a building's
// contact shadow darkens the pavement around it, as a vehicle's does the road under it. The
// patterns fade their fine grain out with distance, where it would only shimmer.
//
// Near the player's bus DEPTH_PASS draws the sun's depth picture (ShadowMap) and GROUND_SHADOW
// (with SUN_SHADOW, which carries the fragments into that picture) lays the bus's shadow from it
// over the ground round the bus.
//
// HEADLIGHTS, LIT_WINDOWS, SHADOW_PASS, OVERDRAW and GLOW choose the variant (ScenePrograms): a software
// renderer runs both sides of a branch for every pixel. The overdraw view adds a constant per
// fragment, so the blended sum counts them.
#pragma once

namespace kerbside::scene_shaders {

// Outputs and kFragment's inputs sit under matching SURFACE and SUN_SHADOW conditions, so change
// both together or the program may not link. The normal is divided by the squared scale because
// the model matrix multiplies one scale back in; the net division keeps it perpendicular on
// stretched boxes. The shadow pass slides each vertex down the sun's ray by height / uTowardSun.y,
// so the sun must stand above the horizon: with y 0.8, a corner 8 m up moves 10 m along the ray. A
// tint alpha of 1 takes the object's colour, 0 keeps the mesh's own. A 10 m wall gets vTopRow 9 /
// 3.4, about 2.65 storeys.
inline constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform float uGroundY;
out vec4 vColor;
out vec3 vLight;
out vec3 vWorld;
#if SURFACE == 1
out vec3 vWindowCell;
flat out float vTopRow;
flat out vec3 vStyle;
flat out vec2 vRoofHalf;
#elif SURFACE == 2 || SURFACE == 4 || SURFACE == 7
out vec3 vLocal;
flat out vec3 vLocalNormal;  // the same at a face's three corners
flat out vec3 vScale;
#if SURFACE == 7
out vec3 vNormal;
#endif
#elif SURFACE == 6
out float vShade;
#endif
#if SUN_SHADOW
uniform mat4 uShadowMatrix;
out vec4 vShadowCoord;
#endif
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec3 scale = vec3(length(model[0].xyz), length(model[1].xyz), length(model[2].xyz));
    vec4 world = model * vec4(aPosition, 1.0);
#if SURFACE == 6
    // The ring's outer corners lie a fixed number of metres (the normal) past the footprint,
    // whatever the building's size.
    world.xyz += mat3(model) * (aNormal / max(scale, vec3(1e-4)));
    // Level at its object's height, however a vehicle leans on its springs, and never under the
    // road it darkens.
    world.y = max(aModel3.y, uGroundY + 0.03);
    vShade = aTint.r;
#endif
#if SHADOW_PASS
    float height = max(world.y - uGroundY, 0.0);
    world.xyz -= uTowardSun * (height / uTowardSun.y);
    world.y = uGroundY + 0.04;
#endif
    vec3 n = normalize(mat3(model) * (aNormal / max(scale * scale, vec3(1e-8))));
    vLight = uAmbient * (0.65 + 0.35 * n.y) + uSunColor * max(dot(n, uTowardSun), 0.0);
#if SURFACE != 1
    // Less of the sky reaches the lowest metre of a side face.
    float lift = clamp((world.y - uGroundY) / 1.4, 0.0, 1.0);
    vLight *= 1.0 - 0.42 * (1.0 - lift) * (1.0 - lift) * (1.0 - max(n.y, 0.0));
#endif
#if SUN_SHADOW
    vShadowCoord = uShadowMatrix * world;
#endif
    vWorld = world.xyz;
    vColor = vec4(mix(aTint.rgb, aTint.rgb * aColor.rgb, aTint.a), aColor.a);
#if SURFACE == 1
    // Window cells of 3.2 m by a 3.4 m storey, counted along each wall from its corner; x and y
    // vary linearly across a face, so the fragments only take the fraction. z is 0 on the roof,
    // where x and y are the metres from its middle.
    vec3 local = aPosition * scale;
    float along = abs(aNormal.x) > 0.5 ? local.z : local.x;
    vWindowCell = vec3(along / 3.2, (local.y + scale.y * 0.5) / 3.4, 1.0);
    if (abs(aNormal.y) > 0.5) vWindowCell = vec3(local.xz, 0.0);
    vRoofHalf = scale.xz * 0.5;
    // A box tilted off the upright is a ridge roof: z is 2 on its slopes, where x and y are the
    // metres across a slope along its courses (a level line in the face) and up it; 3 on its
    // gable ends.
    if (model[1].y < 0.95 * scale.y) {
        vec2 level = normalize(vec2(-n.z, n.x) + vec2(1e-5, 0.0));
        vWindowCell = n.y > 0.2 ? vec3(dot(world.xz, level), world.y / max(length(n.xz), 0.2), 2.0)
                                : vec3(0.0, 0.0, 3.0);
    }
    // No windows in the metre under the roof.
    vTopRow = (scale.y - 1.0) / 3.4;
    // Each building its own windows and shop front, picked by where it stands.
    vec3 pick = fract(aModel3.xzx * vec3(0.1031, 0.1030, 0.0973));
    pick += dot(pick, pick.yzx + 33.33);
    vStyle = fract((pick.xxy + pick.yzz) * pick.zyx);
#elif SURFACE == 2 || SURFACE == 4
    vLocal = aPosition * scale;
    vLocalNormal = aNormal;
    vScale = scale;
#elif SURFACE == 7
    // The atlas's pictures are laid on the unit mesh; the scale tells how many panes a face holds.
    vLocal = aPosition;
    vLocalNormal = aNormal;
    vScale = scale;
    vNormal = n;
#endif
    gl_Position = uViewProjection * world;
}
)";

// Each SURFACE supplies a Shade with one signature, which main calls after the special passes have
// returned; fog is worked out before the shadow passes because it fades their alpha, and
// uFogRange.y must differ from x. Lit windows return without the light factor, so they glow at
// night, yet fog still covers them. SunShadowed uses vShadowCoord without dividing by w, so
// uShadowMatrix must be affine and land in 0 to 1; its small depth offset keeps surfaces from
// shadowing themselves. In AtlasTexel, a 7 m face with 1.5 m panes repeats floor(4.67 + 0.5) = 5
// times, and a gradient jump of 0.98 wraps to -0.02.
inline constexpr const char* kFragment = R"(
in vec4 vColor;
in vec3 vLight;
in vec3 vWorld;
#if SURFACE == 1
in vec3 vWindowCell;
flat in float vTopRow;
flat in vec3 vStyle;
flat in vec2 vRoofHalf;
#elif SURFACE == 2 || SURFACE == 4 || SURFACE == 7
in vec3 vLocal;
flat in vec3 vLocalNormal;
flat in vec3 vScale;
#if SURFACE == 7
in vec3 vNormal;
#endif
#elif SURFACE == 6
in float vShade;
#endif
#if SUN_SHADOW
uniform highp sampler2DShadow uShadowMap;
in vec4 vShadowCoord;
#endif
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
uniform vec3 uFogColor;
uniform vec3 uCameraPosition;
uniform vec2 uFogRange;
uniform float uLitWindows;
uniform vec3 uHeadlightPosition;
uniform vec3 uHeadlightDirection;
uniform float uHeadlightReach;
// The heads of the street lights nearest the camera in xyz, w 1 (0 for none).
uniform vec4 uLampPools[POOLED_LAMPS];
out vec4 fragColor;

vec3 Headlight() {
#if HEADLIGHTS
    vec3 d = vWorld - uHeadlightPosition;
    float distance = length(d);
    float cone = smoothstep(0.86, 0.96, dot(d, uHeadlightDirection) / max(distance, 0.01));
    float fall = clamp(1.0 - distance / uHeadlightReach, 0.0, 1.0);
    return vec3(1.0, 0.92, 0.74) * (1.6 * cone * fall * fall);
#else
    return vec3(0.0);
#endif
}

vec3 StreetLights() {
#if LIT_WINDOWS && SURFACE >= 2 && SURFACE <= 4
    // Each lamp's pool, 11 m each way (SceneRenderer's kLampPoolRadius), brightest under its head.
    float pooled = 0.0;
    for (int i = 0; i < POOLED_LAMPS; ++i) {
        vec2 d = (vWorld.xz - uLampPools[i].xz) / 11.0;
        float fall = max(1.0 - dot(d, d), 0.0);
        pooled += uLampPools[i].w * fall * fall;
    }
    return vec3(1.0, 0.84, 0.6) * (1.1 * pooled);
#else
    return vec3(0.0);
#endif
}

// How much of the sun the bus's depth picture says is kept off this fragment: one filtered tap, the
// blend of four texels' comparisons, so the edge fades over a texel (a hand's width); a software
// renderer pays for every tap on every pixel of the ground round the bus, so there is one.
// Outside the picture nothing is shadowed; near its rim the shadow fades, so the rim never shows.
float SunShadowed() {
#if SUN_SHADOW
    vec3 p = vShadowCoord.xyz;
    vec2 rim = min(p.xy, 1.0 - p.xy);
    if (min(rim.x, rim.y) <= 0.0 || p.z >= 1.0) return 0.0;
    p.z -= 0.0015;
    return (1.0 - texture(uShadowMap, p)) * clamp(min(rim.x, rim.y) * 12.0, 0.0, 1.0);
#else
    return 0.0;
#endif
}

#if SURFACE == 7
// The sun's highlight on glass whose normal is `n`.
vec3 Glint(vec3 n, float sharpness) {
    vec3 mirrored = reflect(normalize(vWorld - uCameraPosition), n);
    return uSunColor * pow(max(dot(mirrored, uTowardSun), 0.0), sharpness);
}
#endif

#if SURFACE >= 1 && SURFACE <= 5
// A hash of a cell without sin(), which a software renderer works out slowly.
float Hash(vec2 cell) {
    vec2 p = fract(cell * vec2(0.1031, 0.1030));
    p += dot(p, p.yx + 33.33);
    return fract((p.x + p.y) * p.x);
}
// Fine detail shows up close and is gone by `reach` metres.
float Near(float distance, float reach) { return clamp(1.0 - distance / reach, 0.0, 1.0); }
// Worn asphalt's grain: stones and tar a hand's width across, to mid distance, and the finer grain
// up close.
float AsphaltGrain(float distance) {
    return 0.1 * (Hash(floor(vWorld.xz * 4.0)) - 0.5) * Near(distance, 70.0) +
           0.16 * (Hash(floor(vWorld.xz * 14.0)) - 0.5) * Near(distance, 18.0);
}
#endif

#if SURFACE == 2 || SURFACE == 3
uniform float uRain;  // 0 to 1
// The street lights' heads mirrored in a wet street: where the view, mirrored in the road, meets
// a lamp. The film of water is rippled, so each glint runs long towards the eye (a loose match in
// height) and stays narrow across (a close match in bearing).
vec3 LampGlints() {
#if LIT_WINDOWS
    vec3 mirrored = reflect(normalize(vWorld - uCameraPosition), vec3(0.0, 1.0, 0.0));
    vec2 bearing = normalize(mirrored.xz + vec2(1e-5, 0.0));
    float glints = 0.0;
    for (int i = 0; i < POOLED_LAMPS; ++i) {
        vec3 toLamp = normalize(uLampPools[i].xyz - vWorld);
        vec2 lampBearing = normalize(toLamp.xz + vec2(1e-5, 0.0));
        float across = (bearing.x * lampBearing.y - bearing.y * lampBearing.x) / 0.03;
        float up = (mirrored.y - toLamp.y) / 0.2;
        float match = max(1.0 - across * across - up * up, 0.0) * step(0.0, dot(bearing, lampBearing));
        glints += uLampPools[i].w * match * match;
    }
    return vec3(1.0, 0.86, 0.62) * glints;
#else
    return vec3(0.0);
#endif
}

// A wet street is darker and mirrors the sky, the more the flatter it is seen, and after dark the
// street lights glint in it (the night's variants alone pay for that).
vec3 Wet(vec3 colour) {
    float grazing = 1.0 - abs(normalize(uCameraPosition - vWorld).y);
    vec3 wet = mix(colour * (1.0 - 0.25 * uRain), uFogColor, 0.45 * uRain * grazing * grazing * grazing);
    return wet + uRain * LampGlints();
}
#endif

#if SURFACE == 1
// A flat roof: the parapet's coping round its edge and the parapet's shadow just inside, then
// gravel or a membrane laid in strips (a building's own pick), whose grain shows only up close.
// The coping is gone by the mini-map's height, where it would be a fraction of a pixel wide.
vec3 Roof(vec3 base, vec3 light, float distance) {
    vec2 edge = vRoofHalf - abs(vWindowCell.xy);
    float rim = min(edge.x, edge.y);
    float edging = Near(distance, 250.0);
    if (rim < 0.4 && edging > 0.5) return mix(base, vec3(0.8, 0.78, 0.74), 0.55) * light;
    float near = Near(distance, 45.0);
    // A plant room or lift housing somewhere on the roof, a building's own place for it.
    vec2 plant = abs(vWindowCell.xy - (vStyle.yz - 0.5) * max(vRoofHalf - 2.5, vec2(0.0)));
    if (max(plant.x, plant.y) < 1.4 && min(vRoofHalf.x, vRoofHalf.y) > 3.0)
        return vec3(0.55, 0.54, 0.52) * (max(plant.x, plant.y) > 1.25 ? 0.7 : 1.0) * light;
    vec3 cover;
    if (vStyle.x < 0.55) {
        cover = vec3(0.5, 0.48, 0.45) * (1.0 + 0.3 * (Hash(floor(vWorld.xz * 5.0)) - 0.5) * near);
    } else {
        float strip = (vRoofHalf.x > vRoofHalf.y ? vWindowCell.y : vWindowCell.x) / 1.1;
        float seam = fract(strip) < 0.05 ? 0.78 : 1.0;
        float tone = 0.94 + 0.12 * Hash(vec2(floor(strip), vStyle.z * 97.0));
        cover = vec3(0.3, 0.31, 0.33) * mix(1.0, tone * seam, near);
    }
    return cover * mix(1.0, mix(0.62, 1.0, clamp((rim - 0.4) / 0.6, 0.0, 1.0)), edging) * light;
}

// Tiles laid in courses up a ridge roof's slope, every other course set over by half a tile; each
// course's top lies in the shadow of the lip of the course above, and each tile has a shade of its
// own. Far off the courses merge into the roof's colour.
vec3 Tiles(vec3 base, vec3 light, float distance) {
    float course = vWindowCell.y / 0.32;
    float row = floor(course);
    float across = vWindowCell.x / 0.3 + 0.5 * row;
    float f = fract(course);
    float lap = f > 0.8 ? 0.66 : 1.04 - 0.1 * f;
    float joint = fract(across) < 0.06 ? 0.82 : 1.0;
    float tone = 0.88 + 0.24 * Hash(vec2(floor(across), row));
    return base * mix(0.95, lap * joint * tone, Near(distance, 45.0)) * light;
}

vec3 Shade(vec3 base, vec3 light, float distance) {
    if (vWindowCell.z > 2.5) return base * 0.9 * light;
    if (vWindowCell.z > 1.5) return Tiles(base, light, distance);
    if (vWindowCell.z < 0.5) return Roof(base, light, distance);
    float metres = vWindowCell.y * 3.4;
    // The foot of the wall sees less sky, and the plinth is darker stone.
    float foot = clamp(metres / 3.0, 0.0, 1.0);
    light *= 1.0 - 0.4 * (1.0 - foot) * (1.0 - foot);
    if (metres < 0.45) return base * 0.62 * light;
    vec2 cell = fract(vWindowCell.xy);
    float storey = floor(vWindowCell.y);
    bool shop = storey < 0.5;
    // Upper floors: windows whose width varies from building to building, with a sill and a
    // ledge at each floor; the ground floor is one wide shop window under its fascia.
    float margin = shop ? 0.07 : 0.16 + 0.12 * vStyle.x;
    vec2 low = shop ? vec2(margin, 0.16) : vec2(margin, 0.3);
    vec2 high = shop ? vec2(1.0 - margin, 0.72) : vec2(1.0 - margin, 0.8);
    bool inRows = vWindowCell.y < vTopRow;
    bool pane = all(greaterThan(cell, low)) && all(lessThan(cell, high)) && inRows;
    float close = Near(distance, 70.0);
    // Every third shop front or so has its door, down to the pavement, in the middle of the cell.
    bool door = shop && inRows && Hash(vec2(floor(vWindowCell.x), vStyle.y * 57.0)) < 0.36 &&
                abs(cell.x - 0.5) < 0.14 && cell.y > 0.05 && cell.y < 0.72;
    if (door) {
        bool doorFrame = abs(cell.x - 0.5) > 0.12 || cell.y > 0.7;
        return (doorFrame ? vec3(0.16) : mix(vec3(0.24, 0.15, 0.1), vec3(0.1, 0.14, 0.2), vStyle.x)) * light;
    }
    if (!pane) {
        // The shop's fascia, in a colour of its own, with its sign's lettering up close.
        if (shop && cell.y > 0.76 && cell.y < 0.9 && inRows) {
            vec3 fascia = mix(vec3(0.5, 0.16, 0.12), vec3(0.12, 0.3, 0.42), vStyle.z);
            // Letters 0.2 m apart, each three dots by five of its own pick, a space now and then.
            float metres = vWindowCell.x * 3.2 / 0.2;
            float within = fract(metres) / 0.7;
            vec2 spot = vec2(floor(metres) * 3.0 + floor(within * 3.0), floor((cell.y - 0.79) * 62.5));
            bool lettered = abs(cell.x - 0.5) < 0.3 && cell.y > 0.79 && cell.y < 0.87 && within < 1.0 &&
                            Hash(vec2(floor(metres), vStyle.x * 91.0)) > 0.15 && Hash(spot + vStyle.xy * 17.0) > 0.45;
            return (lettered && close > 0.2 ? vec3(0.92, 0.88, 0.74) : fascia) * light;
        }
        bool ledge = cell.y < 0.05 || (cell.y > 0.25 && cell.y < 0.3 && cell.x > low.x && cell.x < high.x);
        // The wall's stones or rendered panels, each a shade of its own, a course over the next.
        vec2 course = vWindowCell.xy * vec2(3.2 / 0.8, 3.4 / 0.4);
        course.x += 0.5 * floor(course.y);
        float stone = mix(1.0, 0.93 + 0.14 * Hash(floor(course) + vStyle.xy * 31.0), Near(distance, 60.0));
        return base * stone * (ledge && !shop ? 1.18 : 1.0) * light;
    }
    // Each window's frame, painted light or dark from building to building; glazing bars on some.
    vec2 inside = min(cell - low, high - cell) * vec2(3.2, 3.4);
    if (min(inside.x, inside.y) < 0.08 && close > 0.25)
        return (vStyle.z > 0.5 ? vec3(0.86, 0.85, 0.8) : vec3(0.2, 0.2, 0.22)) * light;
    if (vStyle.y > 0.5 && abs(cell.x - 0.5) < 0.018) return base * 0.8 * light;
    float shade = fract(dot(floor(vWindowCell.xy), vec2(0.37, 0.61)));
#if LIT_WINDOWS
    // Which windows are lit stays fixed per window, so the city does not flicker as it turns.
    float pick = fract(sin(dot(floor(vWindowCell.xy), vec2(12.9898, 78.233))) * 43758.5453);
    if (pick < uLitWindows || (shop && pick < 0.7)) return vec3(1.0, 0.82, 0.5) * (0.75 + 0.35 * shade);
#endif
    // The sky mirrored in the upper part of each pane.
    float sky = (cell.y - low.y) / (high.y - low.y);
    return (vec3(0.14, 0.2, 0.3) + 0.1 * shade + vec3(0.06, 0.08, 0.1) * sky + 0.04 * vStyle.z) * light;
}
#elif SURFACE == 2
vec3 Decorate(vec3 base) {
    bool lengthwise = vScale.z >= vScale.x;
    float across = lengthwise ? vLocal.x : vLocal.z;
    float along = lengthwise ? vLocal.z : vLocal.x;
    float halfWidth = (lengthwise ? vScale.x : vScale.z) * 0.5;
    if (abs(across) < 0.12 && fract(along / 6.0) < 0.5) return vec3(0.95, 0.8, 0.25);
    if (abs(abs(across) - (halfWidth - 0.45)) < 0.1) return vec3(0.9);
    return base;
}
vec3 Shade(vec3 base, vec3 light, float distance) {
    return Wet(Decorate(base) * (1.0 + AsphaltGrain(distance)) * light);
}
#elif SURFACE == 3
// Asphalt: patched repairs and, up close, its grain. Laid out in world metres alone, so where two
// street surfaces overlap (the crossings) they agree.
vec3 Shade(vec3 base, vec3 light, float distance) {
    vec2 p = vWorld.xz;
    vec2 repairs = p / vec2(7.0, 5.0);
    vec2 within = fract(repairs);
    bool repaired = Hash(floor(repairs)) > 0.88 && all(greaterThan(within, vec2(0.2))) &&
                    all(lessThan(within, vec2(0.8)));
    float tone = (repaired ? 0.82 : 1.0) + AsphaltGrain(distance);
    return Wet(base * tone * light);
}
#elif SURFACE == 4
// Paving: flags in a running bond, each a shade of its own, with a kerb of long stones along the
// slab's edges; the sides are the kerb's face.
vec3 Shade(vec3 base, vec3 light, float distance) {
    if (vLocalNormal.y < 0.5) return base * 0.9 * light;
    vec2 edge = vScale.xz * 0.5 - abs(vLocal.xz);
    float near = Near(distance, 45.0);
    if (min(edge.x, edge.y) < 0.35) {
        // The kerb's rounded arris catches the light.
        if (min(edge.x, edge.y) < 0.06) return base * 1.28 * light;
        float along = edge.x < edge.y ? vLocal.z : vLocal.x;
        float joint = fract(along / 1.2) < 0.03 ? 0.8 : 1.0;
        return base * 1.12 * mix(1.0, joint, near) * light;
    }
    vec2 q = vWorld.xz / 0.9;
    q.x += 0.5 * floor(q.y);
    vec2 f = fract(q);
    float joint = min(min(f.x, 1.0 - f.x), min(f.y, 1.0 - f.y)) < 0.035 ? 0.78 : 1.0;
    float flag = 0.9 + 0.18 * Hash(floor(q));
    return base * mix(0.96, flag * joint, near) * light;
}
#elif SURFACE == 5
float Noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), f.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0)), f.x),
               f.y);
}
// Grass: patches of lusher and drier green, and tufts up close.
vec3 Shade(vec3 base, vec3 light, float distance) {
    vec2 p = vWorld.xz;
    float patches = Noise(p * 0.13);
    float tufts = Hash(floor(p * 2.5)) - 0.5;
    vec3 dry = base * vec3(1.25, 1.12, 0.7);
    vec3 green = mix(base * 0.82, dry, patches * patches);
    return green * (1.0 + 0.25 * tufts * Near(distance, 40.0)) * light;
}
#elif SURFACE == 7
uniform sampler2D uAtlas;
// The pictures of the sides, the front, the back and the top (u0, v0, u1, v1); see BusAtlasTexture.
uniform vec4 uAtlasFaces[4];
// x: metres a pane (0: one picture a face); y: 1 for a cylinder about x; z: 1 for glass.
uniform vec3 uAtlasStyle;

// The face's picture, laid as one sees it from outside; panes repeat along a face, every other one
// mirrored, so that a row of them is not all alike. The gradients are taken before the repeat, so
// the filter does not blur the joins (nor the seam where a tyre's tread meets round itself).
vec4 AtlasTexel() {
    vec3 n = vLocalNormal;
    vec3 p = vLocal + 0.5;
    vec4 rect = uAtlasFaces[3];
    vec2 st = p.xz;
    float metres = 0.0;
    if (abs(n.x) > 0.5) {
        rect = uAtlasFaces[0];
        st = vec2(n.x > 0.0 ? p.z : 1.0 - p.z, p.y);
        metres = vScale.z;
    } else if (uAtlasStyle.y > 0.5) {
        st = vec2(atan(vLocal.y, vLocal.z) / 6.2831853 + 0.5, p.x);
    } else if (abs(n.z) > 0.5) {
        rect = n.z > 0.0 ? uAtlasFaces[1] : uAtlasFaces[2];
        st = vec2(n.z > 0.0 ? 1.0 - p.x : p.x, p.y);
        metres = vScale.x;
    }
    if (uAtlasStyle.x > 0.0 && metres > 0.0) st.x *= max(1.0, floor(metres / uAtlasStyle.x + 0.5));
    vec2 dx = dFdx(st), dy = dFdy(st);
    dx.x -= floor(dx.x + 0.5);
    dy.x -= floor(dy.x + 0.5);
    float f = fract(st.x);
    if (mod(floor(st.x), 2.0) > 0.5 && uAtlasStyle.x > 0.0) f = 1.0 - f;
    vec2 within = vec2(f, clamp(st.y, 0.0, 1.0));
    vec2 size = rect.zw - rect.xy;
    return textureGrad(uAtlas, rect.xy + within * size, dx * size, dy * size);
}

// The atlas's alpha says how much of the object's colour its paint takes.
vec3 AtlasPaint(vec4 texel, vec3 base) { return mix(texel.rgb, texel.rgb * base, texel.a); }

vec3 Shade(vec3 base, vec3 light, float distance) {
    vec4 texel = AtlasTexel();
    vec3 colour = AtlasPaint(texel, base) * light;
    if (uAtlasStyle.z < 0.5) return colour;
    // Glass mirrors the sky, the more the flatter it is seen.
    float facing = abs(dot(normalize(uCameraPosition - vWorld), normalize(vNormal)));
    colour = mix(colour, uFogColor * 0.9, 0.1 + 0.55 * pow(1.0 - facing, 3.0));
    colour += 1.2 * Glint(normalize(vNormal), 120.0);
#if LIT_WINDOWS
    // The cabin's lights on after dark.
    colour += texel.rgb * vec3(1.0, 0.86, 0.62) * 4.0 * uLitWindows;
#endif
    return colour;
}
#else
vec3 Shade(vec3 base, vec3 light, float distance) { return base * light; }
#endif

void main() {
#if OVERDRAW
    // Eight fragments fill the red channel, sixteen the green, thirty-two the blue.
    fragColor = vec4(0.125, 0.0625, 0.03125, 1.0);
    return;
#endif
    float distance = length(vWorld - uCameraPosition);
    float fog = clamp((distance - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
#if SHADOW_PASS
    fragColor = vec4(0.0, 0.0, 0.05, 0.38 * (1.0 - fog));
    return;
#endif
#if DEPTH_PASS
    fragColor = vec4(0.0);
    return;
#endif
#if GROUND_SHADOW
    // As dark as the flat shadows of the rest of the city.
    fragColor = vec4(0.0, 0.0, 0.05, 0.38 * SunShadowed() * (1.0 - fog));
    return;
#endif
#if GLOW && SURFACE == 7
    fragColor = vec4(AtlasPaint(AtlasTexel(), vColor.rgb), vColor.a);
    return;
#elif GLOW
    fragColor = vColor;
    return;
#endif
#if SURFACE == 6
    fragColor = vec4(0.0, 0.0, 0.03, vColor.a * vShade * (1.0 - fog));
#else
    fragColor = vec4(mix(Shade(vColor.rgb, vLight + Headlight() + StreetLights(), distance), uFogColor, fog), vColor.a);
#endif
}
)";

}  // namespace kerbside::scene_shaders
