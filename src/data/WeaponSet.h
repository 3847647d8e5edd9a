#pragma once

// Guns, for the fighter and its enemies alike. Times are frames, speeds units per frame, and angles
// degrees clockwise from straight up.

#include <optional>
#include <string>
#include <vector>

namespace orbilune {

/// A wobble: every frame the bullet moves a further (rateX sin p, rateY cos p) as p turns.
struct BulletTrace {
    double rateX = 0;
    double rateY = 0;
};

struct BulletType {
    std::string texture;
    std::optional<int> quantity; ///< Frames of its animation; nothing for a still picture.
    double scaleX = 1;
    double scaleY = 1;
    double attack = 0;
    double rate = 0;     ///< The final speed.
    double initRate = 0; ///< The starting speed; may be negative.
    double acc = 0;      ///< Added to the speed every frame until `rate` is reached.
    int delay = 0;       ///< The wait at its spawn point.
    int hp = -1;         ///< -1 bursts at the first hit; -2 passes through.
    bool isSeek = false;
    std::optional<BulletTrace> bulletTrace;

    bool burstsOnHit() const { return hp == -1; }
};

enum class VolleyShape { line = 1, row, fan, ring, scatter };

/// The layout of one volley. What its shape does not use is 0.
struct BulletQueue {
    VolleyShape shape = VolleyShape::line;
    double distance = 0;     ///< From the muzzle to the volley, along the firing heading.
    int quantity = 1;        ///< Bullets in the volley, or in each row of a fan.
    double interval = 0;     ///< Between the bullets of a line or row; between the rows of a fan.
    double radius = 0;       ///< The depth of a fan; the radius of a ring or scatter.
    double angle = 0;        ///< The whole spread of a fan.
    double rotation = 0;     ///< Turns a ring.
    bool isDisperse = false; ///< A ring's bullets are drawn turned to their rays from the start.
};

/// One gun.
struct Emitter {
    double angle = 0;
    double x = 0; ///< The muzzle's offset from its owner. An enemy's guns get their mount's.
    double y = 0;
    bool isLock = false; ///< Aims at the target instead of along `angle`.
    int shootFirstTime = 0;
    int shootFrequence = 0; ///< Frames between volleys, less one.
    std::optional<int> shootQuantity;
    std::optional<int> shootResumeTime;
    bool shootWait = false;  ///< The owner holds still during each burst.
    int time = 0;            ///< Where the gun's frame counter starts.
    bool isDisperse = false; ///< After `disperseDelay` each bullet turns to its own ray.
    int disperseDelay = 0;
    bool isEfficacy = false;
    double bulletQuantity = 0; ///< Bullets per second; the fighter's guns only.
    BulletType bulletType;
    BulletQueue bulletQueue;

    /// A burst is `shootQuantity` volleys, followed by a rest of `shootResumeTime`.
    bool firesInBursts() const { return shootQuantity && shootResumeTime; }
};

struct WeaponSet {
    std::vector<Emitter> emitters;
};

} // namespace orbilune
