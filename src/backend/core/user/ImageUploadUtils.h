#pragma once

#include "backend/core/user/UserImages.h"
#include "engine/platform/Http.h"

namespace Bramblewick::FernholdApi {

/// The outcome of a picture download.
struct UserImageGetResult {
    enum class ResultStatus { FOUND, NOT_FOUND, NOT_MODIFIED, ERROR };

    ResultStatus Status = ResultStatus::ERROR;
    /// For the next download of this picture.
    OptionalText CacheKey;
    /// The picture's bytes.
    std::optional<std::string> ProfileImage;
    OptionalText ErrorMessage;
};

/// Builds the requests that move a JPEG picture to and from its store, for `Http::Send`.
namespace ImageUploadUtils {

HttpRequest CreateProfileImageUpload(std::string url, const std::vector<KeyValue>& postParameters,
                                     std::string profileImage);
HttpRequest CreateImageUploadWWW(const ImageUpload& imageUpload, std::string profileImage);
/// With a cache key, a picture that has not changed is not sent again.
HttpRequest CreateImageGet(std::string url, const OptionalText& cacheKey);
/// Throws `std::invalid_argument` while the exchange is under way.
UserImageGetResult ParseDoneImageGet(const HttpExchange& request);

} // namespace ImageUploadUtils

/// The same for the profile picture.
namespace UserImageUtils {

HttpRequest CreateProfileImageUploadWWW(const UserImageUpload& profileImageUpload, std::string profileImage);
HttpRequest CreateProfileImageGet(std::string url, const OptionalText& cacheKey);
UserImageGetResult ParseDoneProfileImageGet(const HttpExchange& request);

} // namespace UserImageUtils
} // namespace Bramblewick::FernholdApi
