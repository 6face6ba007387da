src/CMakeFiles/quillet-pdf.dir/__/generated/build_stamp.cpp.o: \
 /work/integ/build-update-bench/generated/build_stamp.cpp \
 /usr/include/stdc-predef.h \
 /work/integ/build-update-bench/generated/product_info.h
