#pragma once

#include <cmath>
#include <map>
#include <string>

#include "engine/base/RunLocal.h"

namespace engine {

/// What every source plays through. Its parameters are in decibels, and are 0 until set.
class AudioMixer {
public:
    static constexpr const char* MAIN_VOLUME = "MainVolume";

    void SetFloat(const std::string& parameter, float decibels) { _parameters[parameter] = decibels; }
    float GetFloat(const std::string& parameter) const {
        return _parameters.contains(parameter) ? _parameters.at(parameter) : 0;
    }
    /// The factor on everything that is heard.
    float Gain() const { return std::pow(10.f, GetFloat(MAIN_VOLUME) / 20); }

private:
    std::map<std::string, float> _parameters;
};

inline RunLocal<AudioMixer> Mixer;

}  // namespace engine
