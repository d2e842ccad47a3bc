// Two shapes with area and perimeter through tables of function pointers:
// virtual-calls.cpp in C. The result is the exit status
// (scripts/bench-cxx-size.py).
struct Shape;
struct ShapeOps {
  int (*area)(const struct Shape *);
  int (*perimeter)(const struct Shape *);
};
struct Shape { const struct ShapeOps *ops; };
// The base must stay the first member here and in Rect: the functions cast a Shape pointer
// straight to the full struct.
struct Square { struct Shape base; int s; };
struct Rect { struct Shape base; int w, h; };
static int sqArea(const struct Shape *p) { const struct Square *q = (const struct Square *)p; return q->s * q->s; }
static int sqPer(const struct Shape *p) { return 4 * ((const struct Square *)p)->s; }
static int rcArea(const struct Shape *p) { const struct Rect *r = (const struct Rect *)p; return r->w * r->h; }
static int rcPer(const struct Shape *p) { const struct Rect *r = (const struct Rect *)p; return 2 * (r->w + r->h); }
static const struct ShapeOps sqOps = {sqArea, sqPer}, rcOps = {rcArea, rcPer};
static struct Square sq = {{&sqOps}, 3};
static struct Rect rc = {{&rcOps}, 2, 5};
// The pointers themselves are volatile, so every shapes[i] is a real load and the compiler cannot
// settle the call targets beforehand.
static struct Shape *volatile shapes[] = {&sq.base, &rc.base, &sq.base};
int main(void) {
  int sum = 0;
  for (unsigned i = 0; i < 3; ++i)
    sum += shapes[i]->ops->area(shapes[i]) - shapes[i]->ops->perimeter(shapes[i]);
  // The squares give 9 - 12 = -3 each and the rectangle 10 - 14 = -4, so sum is -10 and the mask
  // makes it 118.
  return sum & 0x7f;
}
