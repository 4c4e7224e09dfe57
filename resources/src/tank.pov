// SPDX-License-Identifier: CC-BY-SA-4.0
// The tank strip: one frame per liquid level, rendered with Frame = 1 (full) to 7 (shallow).
// A horizontal capsule tank on two concrete saddles on a platform of planks, seen from the front
// left and above, on black.
#version 3.7;

#ifndef (Frame) #declare Frame = 1; #end

global_settings { assumed_gamma 1.0 max_trace_level 12 }
background { color rgb 0 }

// Tank geometry, in metres: the cylinder's length and the inner radius.
#declare L = 2.6;
#declare R = 0.75;
#declare Wall = 0.03;
// The liquid stands at (8 - Frame) sevenths of the diameter: full in frame 1, equal steps down to
// one seventh in frame 7.
#declare Level = -R + 2 * R * (8 - Frame) / 7;

camera {
  location <-3.4, 2.5, -4.6>
  look_at <0.15, -0.2, 0>
  angle 47
}
light_source { <-6, 9, -7> color rgb 1.1 }
light_source { <5, 4, -6> color rgb 0.45 shadowless }

#macro Capsule(Rad)
  merge {
    cylinder { <-L / 2, 0, 0>, <L / 2, 0, 0>, Rad }
    sphere { <-L / 2, 0, 0>, Rad }
    sphere { <L / 2, 0, 0>, Rad }
  }
#end

// The shell: glossy, translucent light blue; it casts no shadow, so that nothing outside the tank
// changes with the liquid.
object {
  difference { Capsule(R + Wall) Capsule(R) }
  pigment { color rgbf <0.72, 0.87, 1.0, 0.86> }
  finish { ambient 0.08 diffuse 0.5 phong 0.9 phong_size 60 reflection 0.06 }
  no_shadow
}

// The liquid: the inside of the capsule up to the level. Full, it fills the shell evenly.
object {
  intersection {
    Capsule(R - 0.001)
    box { <-L, -R - 1, -R - 1>, <L, Level, R + 1> }
  }
  pigment { color rgb <0.05, 0.22, 0.78> }
  finish { ambient 0.3 diffuse 0.65 phong 0.4 phong_size 30 }
  no_shadow
}

// Inside the tank, seen through the shell above the liquid: an inlet stub and its pipe near the top.
union {
  cylinder { <0.5, R + 0.25, 0>, <0.5, R - 0.18, 0>, 0.07 }
  cylinder { <0.5, R - 0.18, 0>, <-0.7, R - 0.18, 0>, 0.045 }
  pigment { color rgb <0.95, 0.92, 0.78> }
  finish { ambient 0.15 diffuse 0.7 }
  no_shadow
}

// Two concrete saddles, hollowed to take the tank.
#macro Saddle(X)
  difference {
    box { <X - 0.22, -R - 0.55, -0.62>, <X + 0.22, -R + 0.25, 0.62> }
    cylinder { <X - 1, 0, 0>, <X + 1, 0, 0>, R + Wall + 0.005 }
  }
#end
union {
  Saddle(-0.85)
  Saddle(0.85)
  pigment { granite color_map { [0 rgb 0.58] [1 rgb 0.72] } scale 0.08 }
  finish { ambient 0.12 diffuse 0.75 }
}

// The platform of wooden planks.
#declare Plank = 0;
#while (Plank < 9)
  box {
    <-2.2, -R - 0.62, -1.3 + Plank * 0.29>, <2.2, -R - 0.55, -1.3 + Plank * 0.29 + 0.27>
    pigment {
      wood turbulence 0.08
      color_map { [0 rgb <0.52, 0.31, 0.14>] [0.6 rgb <0.70, 0.46, 0.23>] [1 rgb <0.48, 0.28, 0.12>] }
      scale <0.05, 0.05, 1> rotate <0, 90, 0> translate <Plank * 0.37, 0, 0>
    }
    finish { ambient 0.12 diffuse 0.7 }
  }
  #declare Plank = Plank + 1;
#end

// The cream pipes: one in from the right-hand rear, one from under the tank to the lower left.
union {
  cylinder { <L / 2 + 0.55, 0.35, 2.6>, <L / 2 + 0.55, 0.35, 0>, 0.06 }
  cylinder { <L / 2 + 0.55, 0.35, 0>, <L / 2 + 0.2, 0.35, 0>, 0.06 }
  sphere { <L / 2 + 0.55, 0.35, 0>, 0.06 }
  cylinder { <-0.2, -R - 0.02, 0>, <-0.2, -R - 0.35, 0>, 0.055 }
  sphere { <-0.2, -R - 0.35, 0>, 0.055 }
  cylinder { <-0.2, -R - 0.35, 0>, <-2.6, -R - 0.35, -2.2>, 0.055 }
  pigment { color rgb <0.96, 0.92, 0.76> }
  finish { ambient 0.15 diffuse 0.7 phong 0.3 }
}
