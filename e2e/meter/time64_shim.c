/* Preloaded after libfaketime into the 32-bit Wine that runs the meter: Wine's i386 build reads
 * the clock through the 64-bit-time calls of glibc (__clock_gettime64, __gettimeofday64, and
 * __time64 for the zone's rules of the moment), which libfaketime 0.9.10 does not take over. These forward them to the calls it does take over. The
 * faked times of the tests (1997 and today) fit the 32-bit seconds. Built for i386 without the
 * C library's headers, which a 64-bit machine without multilib packages lacks. */
struct timespec32 {
    long seconds;
    long nanoseconds;
};
struct timespec64 {
    long long seconds;
    long nanoseconds;
    long padding;
};
struct timeval32 {
    long seconds;
    long microseconds;
};
struct timeval64 {
    long long seconds;
    long long microseconds;
};
int clock_gettime(int clock, struct timespec32* time);
int gettimeofday(struct timeval32* time, void* zone);
long time(long* seconds);

long long __time64(long long* seconds) {
    long long now = time(0);
    if (seconds)
        *seconds = now;
    return now;
}

int __clock_gettime64(int clock, struct timespec64* time) {
    struct timespec32 narrow;
    int result = clock_gettime(clock, &narrow);
    if (result == 0) {
        time->seconds = narrow.seconds;
        time->nanoseconds = narrow.nanoseconds;
        time->padding = 0;
    }
    return result;
}

int __gettimeofday64(struct timeval64* time, void* zone) {
    struct timeval32 narrow;
    int result = gettimeofday(&narrow, zone);
    if (result == 0 && time) {
        time->seconds = narrow.seconds;
        time->microseconds = narrow.microseconds;
    }
    return result;
}
