#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/RunLocal.h"
#include "gamesaver/RecordJson.h"

namespace Calvir::GameSaver {

/// Reads and writes records as JSON files, scrambled or plain.
class JsonSaver {
public:
    /// For the next write or read. 0 means plain text.
    static inline engine::RunLocal<int> EncryptionKey;

    static std::filesystem::path PathOf(const std::filesystem::path& directory, const std::string& fileName) {
        return directory / (fileName + ".json");
    }

    /// Nothing is written as an empty file. A write that fails is logged and leaves the old file whole.
    template <Record T>
    static void SaveToJson(const std::optional<T>& record, const std::filesystem::path& directory,
                           const std::string& fileName) {
        WriteText(PathOf(directory, fileName), record ? ToJson(*record) : std::string());
    }

    /// Nothing when the file is missing or empty, or when it makes no sense, in which case it is set aside.
    template <Record T>
    static std::optional<T> LoadJson(const std::filesystem::path& directory, const std::string& fileName) {
        const std::filesystem::path path = PathOf(directory, fileName);
        const std::string text = ReadText(path);
        if (text.empty()) return std::nullopt;
        try {
            return FromJson<T>(text);
        } catch (const nlohmann::json::exception&) {
            Reject(path);
            return std::nullopt;
        }
    }

    static void CheckOrCreateDirectory(const std::filesystem::path& directory) {
        std::filesystem::create_directories(directory);
    }
    /// XORs each UTF-16 code unit of a UTF-8 text with the key's low 16 bits. Doing so twice gives the text back.
    static std::string EncryptOrDecrypt(std::string_view text, int key);

private:
    static std::string ReadText(const std::filesystem::path& path);
    static void WriteText(const std::filesystem::path& path, std::string text);
    static void Reject(const std::filesystem::path& path);
};

}  // namespace Calvir::GameSaver
