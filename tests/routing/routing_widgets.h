// Routing pictures for the widget tests, told apart only by their cache keys (the
// application object lives in qt_main.cpp).
#pragma once

#include <QPixmap>

#include <memory>
#include <vector>

#include "pages/preset/routing_view.h"

namespace routing_test {

// Plain pictures of the canvas sizes, one per entry; `store` keeps them alive.
inline routing::RoutingPictures plainPictures(std::vector<std::unique_ptr<QPixmap>>& store)
{
    routing::RoutingPictures pictures;
    auto fill = [&store](auto& table, int width) {
        for (auto& p : table) {
            store.push_back(std::make_unique<QPixmap>(width, 50));
            store.back()->fill(Qt::darkGray);
            p = store.back().get();
        }
    };
    fill(pictures.normal, 32);
    fill(pictures.selected, 32);
    fill(pictures.small, 32);
    fill(pictures.smallSelected, 32);
    fill(pictures.connectors, 20);
    return pictures;
}

}  // namespace routing_test
