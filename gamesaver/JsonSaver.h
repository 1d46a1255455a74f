#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/RunLocal.h"
#include "gamesaver/RecordJson.h"

namespace Calvir::GameSaver {

/// Reads and writes records as JSON files, scrambled or plain.
class JsonSaver {
public:
    /// For the next write or read. 0 means plain text.
    static inline engine::RunLocal<int> EncryptionKey;
    /// Far more than any record needs. A larger file is damage, and is set aside unread before it can cost memory.
    static constexpr std::size_t MOST_BYTES = std::size_t(2) << 20;

    static std::filesystem::path PathOf(const std::filesystem::path& directory, const std::string& fileName) {
        return directory / (fileName + ".json");
    }

    /// Nothing is written as an empty file. A write that fails is logged and leaves the old file whole.
    template <Record T>
    static void SaveToJson(const std::optional<T>& record, const std::filesystem::path& directory,
                           const std::string& fileName) {
        WriteText(PathOf(directory, fileName), record ? ToJson(*record) : std::string());
    }

    /// Nothing when the file is missing, or when it cannot be read, is larger than MOST_BYTES or makes no sense, in
    /// which case it is set aside.
    /// A field that cannot be read keeps its default, and the file as it was is kept beside it.
    template <Record T>
    static std::optional<T> LoadJson(const std::filesystem::path& directory, const std::string& fileName) {
        const std::filesystem::path path = PathOf(directory, fileName);
        const std::optional<Document> document = ReadDocument(path);
        if (!document) return std::nullopt;
        T record;
        std::vector<JsonReader::Problem> unreadable;
        try {
            JsonReader(&unreadable).ReadRecord(document->json, record);
        } catch (const nlohmann::json::exception&) {
            Reject(path, "it holds no record");
            return std::nullopt;
        }
        if (!unreadable.empty()) KeepOriginal(path, document->bytes, unreadable);
        return record;
    }

    static void CheckOrCreateDirectory(const std::filesystem::path& directory) {
        std::filesystem::create_directories(directory);
    }
    /// XORs each UTF-16 code unit of a UTF-8 text with the key's low 16 bits. Doing so twice gives the text back.
    static std::string EncryptOrDecrypt(std::string_view text, int key);

private:
    /// A file's text as JSON, and its bytes as they were.
    struct Document {
        nlohmann::json json;
        std::string bytes;
    };

    static std::optional<Document> ReadDocument(const std::filesystem::path& path);
    static void WriteText(const std::filesystem::path& path, std::string text);
    static void Reject(const std::filesystem::path& path, std::string_view reason);
    static void KeepOriginal(const std::filesystem::path& path, std::string_view bytes,
                             const std::vector<JsonReader::Problem>& unreadable);
};

}  // namespace Calvir::GameSaver
