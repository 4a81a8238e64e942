// The bare loops as a process of their own, so that their work can be counted beside the job's:
//   datacopy_bare_copy ERP_STORE LOCAL_DATABASE            on the embedded database
//   datacopy_bare_copy ERP_STORE LOCAL_DATABASE --changes  the changes of labor rates in its trail
//   datacopy_bare_copy ERP_STORE --odbc CONNECTION         through the driver manager
#include <cstdio>
#include <exception>
#include <string_view>

#include "bare_loop.h"

int main(int argc, char** argv) {
  try {
    if (argc == 3) {
      datacopy::bench::CopyAddressesBare(argv[1], argv[2]);
    } else if (argc == 4 && std::string_view(argv[3]) == "--changes") {
      datacopy::bench::ChangeLaborRatesBare(argv[1], argv[2]);
    } else if (argc == 4 && std::string_view(argv[2]) == "--odbc") {
      datacopy::bench::CopyAddressesBareOverOdbc(argv[1], argv[3]);
    } else {
      std::fprintf(stderr,
                   "usage: %s ERP_STORE LOCAL_DATABASE [--changes] | ERP_STORE --odbc CONNECTION\n",
                   argv[0]);
      return 2;
    }
    return 0;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
  }
}
