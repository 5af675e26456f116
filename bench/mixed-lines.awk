# The lines that the table's benchmarks read: N lines, half days and half
# angles, of seasons drawn from 85 to 100, the same every run.
#   awk -v n=N -f bench/mixed-lines.awk
BEGIN {
    srand(1);
    for (i = 0; i < n; i++) {
        if (i % 2) printf "days\t%.3f\t%.3f\t365.25\n", 85 + 15 * rand(), 85 + 15 * rand();
        else       printf "angles\t%.4f\t%.4f\t365.2422\n", 85 + 15 * rand(), 85 + 15 * rand();
    }
}
