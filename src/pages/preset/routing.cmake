# The loop routing editor: ed_routing is the logic (no widgets), ed_routing_view binds it to
# the preset page's canvases and buttons. Included by the preset page's CMakeLists.txt.
include_guard(GLOBAL)

add_library(ed_routing STATIC ${CMAKE_CURRENT_LIST_DIR}/routing.cpp)
target_link_libraries(ed_routing PUBLIC ed_model)

add_library(ed_routing_view STATIC ${CMAKE_CURRENT_LIST_DIR}/routing_view.cpp)
target_link_libraries(ed_routing_view PUBLIC ed_routing ed_toolkit Qt6::Widgets)
