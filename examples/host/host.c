/* A minimal host: names the four files in NAMES.DAT, runs one analysis with
   LGO and prints its completion code. Usage: host INPUT */
#include <stdio.h>
#include <string.h>

#include <korva/lgo.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s INPUT\n", argv[0]);
        return 64;
    }
    FILE* names = fopen("NAMES.DAT", "w");
    if (names == NULL) {
        perror("NAMES.DAT");
        return 1;
    }
    fprintf(names, "%s\nhost.report.txt\nhost.plot.txt\nhost.messages.txt\n", argv[1]);
    if (fclose(names) != 0) {
        perror("NAMES.DAT");
        return 1;
    }
    int code = LGO(10004, 1);
    printf("completion code %d\n", code);
    return code == 0 ? 0 : 1;
}
