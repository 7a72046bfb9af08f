#pragma once

#include <array>

namespace mirea {

/// The areas of the service region, by living sphere: nine of ソマル, eleven of ハルネ, three of テルカ.
struct BlockUtil {
    struct Row {
        const char* name;
        const char* block_id;
    };

    // clang-format off
    static constexpr auto BLOCK_ARRAY = std::to_array<Row>({
        {"朝凪区", "1"},
        {"汐見区", "2"},
        {"若菜区", "3"},
        {"帆浦区", "4"},
        {"楓野区", "5"},
        {"鈴懸区", "6"},
        {"雲居区", "7"},
        {"浜木綿市", "8"},
        {"白砂町", "9"},
        {"花霞区", "10"},
        {"桜庭区", "11"},
        {"東雲区", "12"},
        {"青柳区", "13"},
        {"月見区", "14"},
        {"千草区", "15"},
        {"風早区", "22"},
        {"美鈴市", "23"},
        {"小春野市", "16"},
        {"水瀬市", "17"},
        {"穂波町", "18"},
        {"照香市", "19"},
        {"星見市", "20"},
        {"茜沢町", "21"},
    });
    // clang-format on
};

}  // namespace mirea
