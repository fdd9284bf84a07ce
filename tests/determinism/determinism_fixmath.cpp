// Fixed-point results that every client must reproduce bit for bit.
#include <cstring>

#include "platform/fixmath/FixQuaternion.h"
#include "tests/determinism/GoldenPrinter.h"

using namespace Determinism;
using FixMath::Fix64;
using FixMath::FixQuaternion;
using FixMath::FixVector2;
using FixMath::FixVector3;

namespace {

// Runs conversions, clock sums, arithmetic, functions and vector maths on fixed inputs and on
// values drawn from sequences with constant seeds, then prints raw values for single results and
// digests for the long loops. Each group that draws has its own Sequence, so an added draw shifts
// the later values of that group but not those of the others. Nothing is compared here: main
// returns 0, and a difference shows in the printed lines.
void Conversions() {
  // Raw values carry 32 fraction bits, so 1e-10 lies below one raw step (about 2.3e-10), and 3e9
  // and -3e9 lie outside the whole-number range of about 2.1e9.
  const float floats[] = {0.033333335f, 0.3f, 0.55f, -0.3f, 1e-10f, 123456.789f, -98765.4321f, 3e9f, -3e9f, 1.0f / 3.0f};
  for (float f : floats) PrintRaw("from_float", Fix64::FromFloat(f).Raw());
  const double doubles[] = {0.1, -0.1, 1.0 / 3.0, 2147483647.999, -2147483648.5, 1e-11};
  for (double d : doubles) PrintRaw("from_double", Fix64::FromDouble(d).Raw());
  Digest back;
  Sequence s(7);
  for (int i = 0; i < 20000; ++i) {
    const Fix64 v = Fix64::FromRaw(s.Raw());
    back.Add(v.ToFloat());
    back.Add(static_cast<std::uint64_t>(std::bit_cast<std::uint64_t>(v.ToDouble())));
    // A float keeps 24 significant bits, so a large value comes back rounded; the digest records
    // that rounding and does not expect v again.
    back.Add(Fix64::FromFloat(v.ToFloat()).Raw());
  }
  PrintDigest("to_float_double", back);
}

void FrameClock() {
  const float step = 0.033333335f;
  const Fix64 fstep = Fix64::FromFloat(step);
  Fix64 t;
  int turns = 0;
  // Fifteen steps add up to about 0.50000003, just past one half, so the loop ends at 15. A step
  // rounded down below 1/30 would need a sixteenth.
  while (t <= Fix64::Half()) {
    t += fstep;
    ++turns;
  }
  PrintRaw("turns_past_half_second", turns);
  // The single-precision match clock counting down from 180 s.
  float remaining = 180.0f;
  for (int turn = 1; turn <= 5400; ++turn) {
    // The rounding of each subtraction carries into the next, so 180 - turn * step need not give
    // the same bits.
    remaining -= step;
    if (turn == 1800 || turn == 5400) PrintFloat(turn == 1800 ? "clock_1800" : "clock_5400", remaining);
  }
  PrintRaw("turn_angle", Fix64::FromFloat(100.0f * step).Raw());
}

void Arithmetic() {
  Digest mul, div, addsub;
  Sequence s(11);
  for (int i = 0; i < 100000; ++i) {
    const Fix64 a = Fix64::FromRaw(s.Raw()), b = Fix64::FromRaw(s.Raw());
    mul.Add((a * b).Raw());
    div.Add((a / b).Raw());
    addsub.Add((a + b).Raw());
    addsub.Add((a - b).Raw());
    addsub.Add(Fix64::Round(a).Raw());
  }
  PrintDigest("mul", mul);
  PrintDigest("div", div);
  PrintDigest("add_sub_round", addsub);
  PrintRaw("one_third", (Fix64(1) / Fix64(3)).Raw());
  // A negative quotient that does not come out even tells rounding toward zero from rounding down,
  // which one_third cannot.
  PrintRaw("minus_two_thirds", (Fix64(-2) / Fix64(3)).Raw());
}

void Functions() {
  Digest sq, trig, deg, at;
  Sequence s(13);
  for (int i = 0; i < 50000; ++i) {
    const Fix64 a = Fix64::FromRaw(s.Raw());
    sq.Add(Fix64::Sqrt(a).Raw());
    Fix64 sn, cs;
    Fix64::SinCos(a, &sn, &cs);
    trig.Add(sn.Raw());
    trig.Add(cs.Raw());
    Fix64::SinCosDeg(a, &sn, &cs);
    deg.Add(sn.Raw());
    deg.Add(cs.Raw());
    at.Add(Fix64::Atan2(a, Fix64::FromRaw(s.Raw())).Raw());
  }
  PrintDigest("sqrt", sq);
  PrintDigest("sin_cos", trig);
  PrintDigest("sin_cos_deg", deg);
  PrintDigest("atan2", at);
  PrintRaw("sqrt2", Fix64::Sqrt(Fix64(2)).Raw());
  PrintRaw("sin30deg", Fix64::SinDeg(Fix64(30)).Raw());
  PrintRaw("sin1rad", Fix64::Sin(Fix64(1)).Raw());
}

void Vectors() {
  Digest v2, v3, q;
  Sequence s(17);
  for (int i = 0; i < 20000; ++i) {
    // Components stay within 100 either way, so a squared length is at most 30000 and fits the
    // whole part.
    const auto r = [&] { return Fix64::FromRaw(s.Between(-(std::int64_t{100} << 32), std::int64_t{100} << 32)); };
    // Braces evaluate their draws from left to right, so x takes the first; parentheses would
    // leave the order open.
    const FixVector2 a{r(), r()};
    const FixVector2 n = a.Normalized();
    v2.Add(n.x.Raw());
    v2.Add(n.y.Raw());
    v2.Add(a.Magnitude().Raw());
    const FixVector3 b{r(), r(), r()};
    const FixVector3 m = b.Normalized();
    v3.Add(m.x.Raw());
    v3.Add(m.y.Raw());
    v3.Add(m.z.Raw());
    const FixVector3 other{r(), r(), r()};
    const FixVector3 c = FixVector3::Cross(b, other);
    v3.Add(c.z.Raw());
    // Draws in separate statements: the operands of one expression have no fixed order.
    const Fix64 angle = r();
    const FixVector3 v{r(), r(), r()};
    const FixVector3 rot = FixQuaternion::AngleAxis(angle, b) * v;
    q.Add(rot.x.Raw());
    q.Add(rot.y.Raw());
    q.Add(rot.z.Raw());
  }
  PrintDigest("vector2", v2);
  PrintDigest("vector3", v3);
  PrintDigest("quaternion", q);
  const FixVector3 aim = FixQuaternion::AngleAxis(Fix64(30), FixVector3::Forward()) * FixVector3::Right();
  PrintRaw("aim_x", aim.x.Raw());
  PrintRaw("aim_y", aim.y.Raw());
}

}  // namespace

int main() {
  Conversions();
  FrameClock();
  Arithmetic();
  Functions();
  Vectors();
  return 0;
}
