// Shared by exec-statics.cpp and statics-second.cpp.
struct Global {
  int id;
  int ok;
  explicit Global(int id);
  ~Global();
};
int secondFileValue(int which);
