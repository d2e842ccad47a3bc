/* fuzz-c.py --seed 57000000: program 466 */
#include <stdarg.h>
#include <stdint.h>

#ifdef __RL78__
/* With __RL78__ defined the macros expand to target attributes; otherwise they expand to nothing,
   so the program also builds for a host. */
#define FAR __far
#define SADDR __attribute__((saddr))
#define CALLT __attribute__((callt))
#else
#define FAR
#define SADDR
#define CALLT
#endif

int putchar(int);

static void put_s(const char *s)
{
    while (*s)
        putchar(*s++);
}

/* Prints the low n hex digits, highest first. The test decrements n before the body uses it, so n
   = 2 shifts by 4 and then by 0. A uint16_t holds four digits, so wider values are passed in
   pieces. */
static void put_h(uint16_t w, int n)
{
    while (n-- > 0)
        putchar("0123456789abcdef"[(w >> (4 * n)) & 15]);
}

static void print8(const char *tag, uint8_t v)
{
    put_s(tag);
    put_h(v, 2);
    putchar('\n');
}

static void print16(const char *tag, uint16_t v)
{
    put_s(tag);
    put_h(v, 4);
    putchar('\n');
}

/* Splits the value into 16-bit halves, high half first, and so keeps leading zeros: 1 prints as
   00000001. */
static void print32(const char *tag, uint32_t v)
{
    put_s(tag);
    put_h((uint16_t)(v >> 16), 4);
    put_h((uint16_t)v, 4);
    putchar('\n');
}

static void print64(const char *tag, uint64_t v)
{
    put_s(tag);
    put_h((uint16_t)(v >> 48), 4);
    put_h((uint16_t)(v >> 32), 4);
    put_h((uint16_t)(v >> 16), 4);
    put_h((uint16_t)v, 4);
    putchar('\n');
}

/* f0 and f1 take this struct by value, so changes to their parameters stay local; only writes to
   g0 outlast a call. */
struct s0 {
    char a;
    uint8_t b;
    _Bool c;
    uint8_t d;
    int8_t e;
};  /* 5 bytes */

struct s0 g0 = { ((char)0x10), ((uint8_t)0x1u), ((_Bool)1LL), ((uint8_t)95UL), ((int8_t)(-0x80u)) };
/* Shared by f0 to f3. Stores keep the low eight bits, and volatile makes each read and write in
   the source count. */
volatile SADDR uint8_t g1 = ((uint8_t)0xd1u);
/* Shared state as well. Each index is a constant from 0 to 3 or is masked with & 3, which keeps
   accesses inside the four elements. */
int32_t g2[4] = { ((int32_t)17LL), ((int32_t)816248887u), ((int32_t)0x2ee322b8), ((int32_t)2097151ll) };

/* Callers must pass an int32_t and then a uint64_t after a3, since va_arg reads exactly these
   types in this order. */
static int f0(uint16_t a0, struct s0 a1, int8_t a2, int64_t a3, ...)
{
    va_list ap;
    va_start(ap, a3);
    int32_t l0 = va_arg(ap, int32_t);
    uint64_t l1 = va_arg(ap, uint64_t);
    va_end(ap);
    /* The && yields 1 and the shift makes it 256, of which an 8-bit char keeps 0. */
    char l2 = ((g1 && g2[(((int8_t)8U) & 3)]) << 8);
    unsigned int l3 = l1;
    /* The product is formed unsigned, so it wraps. A 16-bit unsigned int keeps its low half: 0xd1
       * 0x232c = 0x1cb6ec leaves b6ec, the l4 value in the expected output. */
    volatile unsigned int l4 = ((int64_t)(((uint64_t)g1) * ((uint64_t)0x6da582cee3b0232cl)));
    uint32_t l5 = g2[2];
    struct s0 l6 = g0;
    /* In the call from main the comparison gives 1 and 32752 / 209 gives 156, so the left part is
       157. The right part is 0xc000 * 2180778, and the difference prints as ffffffe70b00809d. */
    l1 = ((((l0 - g2[(g0.b & 3)]) < (l1 ? a0 : l0)) + ((a0 - ((unsigned int)15)) / a3)) - (((l4 << (l4 & 15)) | l2) * ((a3 << 25) % ((uint32_t)539284270))));
    if (((unsigned int)g2[1])) {
        /* There is no default: main's call has 0xd1 * 0xd1 = 43681, which matches no case, so
           control goes straight to the store after the switch. */
        switch ((a3 * g1)) {
        case ((int64_t)(-2305843009213693951)):
            if ((a3 + l6.b)) {
                g1 |= 8;
            }
            --g2[0];
        /* Also reached by fall-through from the case above, after g2[0] has been decremented. */
        case ((int64_t)5356342254396269337ul):
            l1 = (-(((int)a2) << 0));
            g1 += ((int32_t)5ULL);
            break;
        case ((int64_t)1ull):
            g2[(((uint16_t)0xfffel) & 3)] = ((((char)39ll) < ((_Bool)g1)) & ((a1.e + ((int)0x5fe5)) - (a3 - l2)));
            a0 = (((l5 / a1.c) & (l6.e ? l4 : g2[(1 & 3)])) / l0);
        case ((int64_t)(-131071ull)):
            a2 = (-((uint32_t)0xffffffffll));
            break;
        }
        /* g2[1] starts as 816248887, whose low two bits are 3, so g2[3] is written. The shift is
           done on uint32_t to drop high bits: 0xd11cdd4a << 15 is 6ea50000, and l0 = 1 makes it
           6ea50001. */
        g2[(g2[1] & 3)] = (l0 | (((int32_t)(((uint32_t)(0x2 - g2[2])) << 15)) ^ ((g1 > l6.c) >> 11)));
    }
    /* main's call gives 0x2ee322b8 - (17 + 128), which matches no case, so the default in the
       middle of the switch runs. */
    switch (((int32_t)((l5 * l0) - (g2[0] - l6.e)))) {
    case ((int32_t)(-26l)):
        l1 = ((g1 + l0) - g2[(l4 & 3)]);
        l6.c = (a3 - (((_Bool)0ull) ? a1.b : g2[(l2 & 3)]));
        break;
    default:
        l5 = ((uint64_t)0x80000000000ull);
        /* g0.e is -128, so the index is 0. Multiplying as uint32_t wraps: 17 * 0x915b0010 gives
           a70b0110, the g2[0] value printed at the end. */
        g2[(g0.e & 3)] = ((int32_t)(((uint32_t)g2[(g0.e & 3)]) * ((uint32_t)((g2[0] - g2[3]) * l0))));
        break;
    case ((int32_t)(-25)):
    case ((int32_t)(-22ll)):
        a0++;
        break;
    case ((int32_t)(-21)):
        if ((g2[3] ^ (((int32_t)0x57800aba) / 32767ll))) {
            l1 = (((uint64_t)0ul) != ((int16_t)0x3l));
            l1 = ((((l3 / l1) + ((int64_t)5)) ^ (a1.c / ((int32_t)l6.d))) | (g1 - (g2[3] ? (g2[2] ? a1.e : ((uint32_t)0xdfffffff)) : (a3 * l3))));
            if (g2[3]) {
                g2[2] = l3;
                if (((int32_t)((l0 + l6.d) - (l2 == 11ul)))) {
                    l3 *= (l1 & ((int8_t)(-0x77l)));
                }
            } else {
                a1.d &= a3;
                a3 *= l4;
                a1 = g0;
            }
        } else {
            g2[(l5 & 3)] = g1;
            g2[3] = (~(a1.c / a2));
            l0 = (((int32_t)g0.e) & ((_Bool)((g2[(l2 & 3)] | l2) == (l5 <= g0.c))));
        }
        g1 &= (~16);
    case ((int32_t)(-20ull)):
    case ((int32_t)(-19ul)):
        break;
    }
    a0 = (((int16_t)a3) ? ((int64_t)g2[(l0 & 3)]) : g2[(a3 & 3)]);
    a1 = a1;
    if ((((int8_t)l6.c) - (g0.d - g2[(l6.c & 3)]))) {
        l2 = ((((uint32_t)((uint64_t)6149309243533016999)) == a3) | l3);
        /* The constant has only its top two bits set, so the product is zero whenever l4 is a
           multiple of 4. With l4 = b6ec the block is skipped and a2 keeps 0x6f. */
        if (((int64_t)(((uint64_t)((int64_t)(-0x4000000000000000ul))) * ((uint64_t)l4)))) {
            a2 = g1;
            g1 = ((a0 >> 13) ? (((uint16_t)32ULL) & l1) : (a2 - l5));
        }
    } else {
        a2 = l4;
        l6.c -= ((l0 & l2) && l2);
        a0 = ((g2[0] * ((unsigned int)0xfffeul)) - (g2[0] ^ ((uint32_t)1148914825)));
    }
    /* Storing to a _Bool turns a nonzero product into 1, so g0.c stays 1 here although a1.a is
       -10. */
    g0.c *= a1.a;
    a0 -= (a2 + g0.b);
    print16("f0 a0 ", (uint16_t)a0);
    print64("f0 a3 ", (uint64_t)a3);
    print32("f0 l0 ", (uint32_t)l0);
    print64("f0 l1 ", (uint64_t)l1);
    print8("f0 l2 ", (uint8_t)l2);
    print16("f0 l3 ", (uint16_t)l3);
    print16("f0 l4 ", (uint16_t)l4);
    print32("f0 l5 ", (uint32_t)l5);
    /* For main this is 0xb6ec - 0xd1 = 0xb61b, since l4 is smaller than g2[2] and the remainder
       leaves it unchanged. */
    return ((((int64_t)l0) * (l4 % ((int32_t)g2[2]))) - g1);
}

int32_t f1(struct s0 a4, uint8_t a5, uint8_t a6, uint32_t a7, struct s0 a8, unsigned int a9, ...)
{
    va_list ap;
    va_start(ap, a9);
    unsigned int l7 = va_arg(ap, unsigned int);
    unsigned int l8 = va_arg(ap, unsigned int);
    va_end(ap);
    int32_t l9 = a8.b;
    /* Only 16 bits are kept: 0x1fffffff + 1 = 0x20000000 stores 0, so the later exclusive or
       leaves g2[0] as it was. */
    volatile uint16_t l10 = (a7 + a6);
    volatile uint32_t l11 = (a7 - l8);
    int64_t l12 = ((int)((int)a8.d));
    struct s0 l13 = a8;
    a4.e %= ((unsigned int)a6);
    if (((!(l12 - l9)) - ((a7 * ((int)(-0xal))) ^ l12))) {
        g2[0] ^= l10;
        if (g2[2]) {
            g2[1] = ((int32_t)(((uint32_t)g2[1]) * ((uint32_t)l8)));
        } else {
            g1 |= 16;
        }
    } else {
        switch ((l9 | a7)) {
        default:
            g0.b = ((int8_t)(-4));
            l12 /= l12;
            break;
        case ((uint32_t)0ull):
            g2[2] = g1;
            /* f0 updates g0, g1 and g2 itself before its result is cut to eight bits and stored in
               g0.b. */
            g0.b = f0((l7 * a5), a4, a8.a, (((int8_t)(-106)) != a5), ((int32_t)a6), ((uint64_t)l11));
            break;
        case ((uint32_t)0x1U):
        case ((uint32_t)0x2):
            l10 = f0(l7, l13, a5, ((char)12), ((int32_t)l13.b), ((uint64_t)(((uint8_t)0xf4) & l7)));
            break;
        case ((uint32_t)0x3):
            l8 = (0x10 < (a5 - g0.b));
            l12 = (a9 ^ l10);
            break;
        }
        g1 |= 1;
        /* A comparison yields 0 or 1, so only those two cases can be chosen, and case 0 falls
           through into case 1. */
        switch (((l11 / ((int)513L)) < (~l7))) {
        default:
            a5 |= 64;
            break;
        case ((int)(-0x2l)):
        case ((int)(-0x1ull)):
        case ((int)0l):
            g1 &= (~32);
            a6 = (l12 & g1);
        case ((int)0x1ull):
            l7 = f0(l9, g0, (l8 & a7), a8.d, ((int32_t)(g2[2] * (a4.e * l7))), ((uint64_t)l13.b));
            break;
        case ((int)0x2):
            l10 = f0(((uint16_t)(a6 * 36028797018963969l)), a4, ((g1 - 0x3) < (g1 - a9)), l9, ((int32_t)a9), ((uint64_t)l13.e));
            a6 ^= ((a9 > l7) >> a9);
        case ((int)0x3):
        case ((int)4u):
            g2[2] = a7;
            break;
        case ((int)5l):
        case ((int)0x6):
            if ((-a7)) {
                a5 = (l8 & ((uint16_t)0xeb39ll));
                g1 *= ((uint8_t)(l8 ? l11 : a4.c));
                a9 ^= a9;
            } else {
                --l9;
                a6 = ((l13.d << ((uint16_t)4LL)) / ((unsigned int)0xffee));
            }
            f0((0x3fffU % ((int16_t)18446744073709551608ull)), a4, (a4.c >= ((uint8_t)0x1l)), (l7 + g1), ((int32_t)(~(0x7ffe > a4.e))), ((uint64_t)l12));
            break;
        }
    }
    a8.e = ((uint8_t)((char)0l));
    /* Shifting an 8-bit a4.d by 11 gives 0, as does shifting a8.c by 15, so && skips its right
       operand and a9 becomes 0. */
    a9 = (((a4.d >> 11) / ((int64_t)l8)) - (((a8.c >> 15) >> 3) && (a8.e * (l11 + g0.a))));
    print8("f1 a6 ", (uint8_t)a6);
    print16("f1 a9 ", (uint16_t)a9);
    print16("f1 l8 ", (uint16_t)l8);
    print32("f1 l9 ", (uint32_t)l9);
    print32("f1 l11 ", (uint32_t)l11);
    print64("f1 l12 ", (uint64_t)l12);
    return g2[0];
}

uint32_t f2(void)
{
    int16_t l14 = ((g2[1] / g1) + (((int32_t)4194305U) & g2[0]));
    /* Equals 255 - g1 in eight bits: 0xd1 gives 2e in the first call and 0x92 gives 6d in the
       second. */
    volatile uint8_t l15 = ((uint64_t)(18446744073709551615ul - g1));
    int64_t l16 = l15;
    struct s0 l17 = { ((int16_t)0x7ffe), l16, ((uint8_t)0xf6), g0.c, ((uint64_t)0xffffffffffffffef) };
    g0.b = ((uint16_t)((l14 ^ g0.e) || g2[0]));
    /* g1 changes on each call, so calling f2 again gives another result: d1 becomes d2, and
       clearing bit 6 leaves 92. */
    g1++;
    g1 &= (~64);
    switch (g2[(l15 & 3)]) {
    case ((int32_t)0ul):
        break;
    case ((int32_t)1ull):
        l16 /= ((uint32_t)l16);
        g1 = (~l16);
    case ((int32_t)2u):
        l17.b = (l17.b + ((!(g2[(l15 & 3)] - l16)) >= ((uint32_t)(l17.a != l14))));
        l15 %= 4278963902u;
        break;
    case ((int32_t)0x3U):
    case ((int32_t)0x4ul):
    case ((int32_t)0x5l):
        l14 = ((((uint32_t)679781637) == l14) * (l15 ? l15 : l15));
        /* i0 takes the values 0, 2 and 4; afterwards control falls through into case 6, which may
           return early. */
        for (int8_t i0 = 0; i0 < 6; i0 += 2) {
            g2[2] = (((g1 - (g2[0] >= l16)) != ((l17.a && l15) | (i0 >= ((uint64_t)0xfffffffffffffff0)))) * (((int16_t)((uint64_t)0xfffffffff8000000ll)) + ((g0.a / 0x1) / l16)));
            g0.b *= g0.e;
            l16 = (((-(l16 - l15)) + ((l16 * l17.d) + (g2[0] + i0))) * (((int)(l15 + g1)) >= ((g0.d + l14) * (l14 ? i0 : l17.d))));
            l17.a = (g0.d != (l15 == l17.e));
        }
    case ((int32_t)6ULL):
        if (((uint8_t)l15)) {
            return l16;
        }
        break;
    case ((int32_t)0x7LL):
        break;
    case ((int32_t)8l):
        break;
    }
    l16 /= l14;
    l16 = ((((int)0xfll) - (((uint64_t)7572172569440652998LL) + (((unsigned int)7UL) >> (g1 & 15)))) + (((g1 - l16) == (39421 + l16)) - ((g0.b - l15) ? l15 : (l15 + g1))));
    g0.e |= ((uint32_t)4096);
    l14 = ((l15 ^ l16) / ((uint16_t)l16));
    /* The comparison is 0 or 1, so the quotient is 0 for any l15 above 1. */
    l16 = ((g2[(((uint16_t)0x801u) & 3)] != ((int8_t)9)) / ((unsigned int)l15));
    print8("f2 l15 ", (uint8_t)l15);
    return (0 + (l15 * l15));
}

__attribute__((noinline)) int64_t f3(void)
{
    /* Both statics are initialised once and keep their values between calls; st0 is only read, so
       it stays 0. */
    static FAR _Bool st0 = ((_Bool)0ul);
    static char st1 = ((char)63);
    int64_t l18 = (g2[3] & st1);
    uint8_t l19 = (((int8_t)1LL) >> 15);
    /* The array must be filled before l18 takes the result of f2, as its second element holds the
       old l18. */
    uint64_t l20[2] = { (g0.a + l19), l18 };
    l18 = f2();
    if ((l20[(g1 & 1)] ^ 0xfl)) {
        st1 |= 2;
        /* When st0 is 0 the divisor becomes 7, which avoids a remainder by zero. Here 0 % 7 is 0
           and the negation sets g1 to 1. */
        g1 = (!(((l18 ? st0 : 29235u) / ((int32_t)(-5ull))) % (((st0 == 0) || (st0 == (-1))) ? 7 : st0)));
    }
    st1 /= ((uint32_t)((uint16_t)17ll));
    st1 = 0xffffffffffffffee;
    if (((g0.b ? l18 : ((int64_t)(-1))) ? (g1 ? l18 : st1) : (g1 | l19))) {
        l18 = l18;
        st1 = st1;
        /* st1 & 15 is 14 here, so 1 << 14 loses its set bit in the 8-bit g1, which ends as 0. */
        g1 = (((unsigned int)((g2[3] + 1l) != (8u << 5))) << (st1 & 15));
    }
    st1 |= 2;
    if ((l19 % l18)) {
        if (((!g2[3]) % g0.b)) {
            g2[(((uint32_t)2845656067) & 3)]++;
            l18++;
        } else {
            g0 = g0;
            l19 = ((g1 <= st0) >> 10);
        }
    } else {
        /* st1 is -18 where char is signed; as a 16-bit unsigned int it is ffee, and 16 * ffee
           wraps to fee0. */
        l18 = (g0.a * ((unsigned int)st1));
    }
    print64("f3 l18 ", (uint64_t)l18);
    print8("f3 l19 ", (uint8_t)l19);
    return ((uint32_t)2654330076U);
}

/* The call order matters: each function works on the g0, g1 and g2 left by the ones before it.
   Keep the order of calls and prints in step with the expected output. */
int main(void)
{
    struct s0 m0 = { ((char)(-10ll)), ((uint8_t)254ul), ((_Bool)1u), ((uint8_t)0x13), ((int8_t)19) };
    int r0 = f0(((uint16_t)32767ll), m0, ((int8_t)0x6fu), g1, ((int32_t)0x1), ((uint64_t)(g2[2] - g0.a)));
    print16("f0 r0 ", (uint16_t)r0);
    int32_t r1 = f1(g0, ((uint8_t)255LL), ((uint8_t)0x1ul), ((uint32_t)536870911u), g0, ((unsigned int)10827u), ((unsigned int)65270), ((uint16_t)34828l));
    print32("f1 r1 ", (uint32_t)r1);
    uint32_t r2 = f2();
    print32("f2 r2 ", (uint32_t)r2);
    int64_t r3 = f3();
    print64("f3 r3 ", (uint64_t)r3);
    /* The final globals are printed too, so a wrong store shows up even if no return value reveals
       it. */
    print8("g0.a ", (uint8_t)g0.a);
    print8("g0.b ", (uint8_t)g0.b);
    print8("g0.c ", (uint8_t)g0.c);
    print8("g0.d ", (uint8_t)g0.d);
    print8("g0.e ", (uint8_t)g0.e);
    print8("g1 ", (uint8_t)g1);
    print32("g2[0] ", (uint32_t)g2[0]);
    print32("g2[1] ", (uint32_t)g2[1]);
    print32("g2[2] ", (uint32_t)g2[2]);
    print32("g2[3] ", (uint32_t)g2[3]);
    return 0;
}

/* Expected output:
f0 a0 f7c7
f0 a3 00000000000000d1
f0 l0 00000001
f0 l1 ffffffe70b00809d
f0 l2 a8
f0 l3 22a8
f0 l4 b6ec
f0 l5 00000000
f0 r0 b61b
f1 a6 01
f1 a9 0000
f1 l8 880c
f1 l9 00000001
f1 l11 1fff77f3
f1 l12 000000000000005f
f1 r1 a70b0110
f2 l15 2e
f2 r2 00000844
f2 l15 6d
f3 l18 000000000000fee0
f3 l19 00
f3 r3 000000009e35dcdc
g0.a 10
g0.b 01
g0.c 01
g0.d 5f
g0.e 80
g1 00
g2[0] a70b0110
g2[1] fbb0da94
g2[2] 2ee322b8
g2[3] 6ea50001
*/
