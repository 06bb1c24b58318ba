#pragma once
// What an optimisation problem asks of its solution: the smallest or the largest value.
namespace nodra {

enum class Objective { Minimize, Maximize };

}  // namespace nodra
