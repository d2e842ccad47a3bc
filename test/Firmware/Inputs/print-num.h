// print_num: an unsigned number in decimal through putchar.
int putchar(int);

static void print_num(unsigned n) {
  char buf[6];
  int i = 0;
  do
    buf[i++] = '0' + n % 10;
  while ((n /= 10) != 0);
  while (i > 0)
    putchar(buf[--i]);
}
