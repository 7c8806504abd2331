# The printed program listing. Its texts need no widgets; the printer and the
# print dialog live in a library of their own.
add_library(kav_printtext STATIC
  printtext.h printfields.h printfields.cpp
  printlisting.cpp printmoves.cpp printother.cpp)
target_include_directories(kav_printtext PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(kav_printtext PUBLIC kav_model kav_linetext Qt6::Core)

add_library(kav_printing STATIC
  printoutput.h printoutput.cpp printcommand.h printcommand.cpp)
target_include_directories(kav_printing PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(kav_printing PUBLIC kav_printtext kav_model Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
