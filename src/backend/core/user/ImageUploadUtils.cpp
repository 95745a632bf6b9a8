#include "backend/core/user/ImageUploadUtils.h"

namespace Bramblewick::FernholdApi {

HttpRequest ImageUploadUtils::CreateProfileImageUpload(std::string url, const std::vector<KeyValue>& postParameters,
                                                       std::string profileImage) {
    HttpRequest request{.Method = HttpMethod::Post, .Url = std::move(url)};
    for (const KeyValue& parameter : postParameters) {
        request.Form.push_back({.Name = parameter.key, .Data = parameter.value.value_or("")});
    }
    request.Form.push_back(
        {.Name = "file", .Data = std::move(profileImage), .FileName = "", .ContentType = "image/jpeg"});
    return request;
}

HttpRequest ImageUploadUtils::CreateImageUploadWWW(const ImageUpload& imageUpload, std::string profileImage) {
    return CreateProfileImageUpload(imageUpload.url.value_or(""), OrEmpty(imageUpload.postParameters),
                                    std::move(profileImage));
}

HttpRequest ImageUploadUtils::CreateImageGet(std::string url, const OptionalText& cacheKey) {
    HttpRequest request{.Method = HttpMethod::Get, .Url = std::move(url)};
    if (cacheKey) {
        request.Headers.emplace_back("If-None-Match", *cacheKey);
    }
    return request;
}

UserImageGetResult ImageUploadUtils::ParseDoneImageGet(const HttpExchange& request) {
    using enum UserImageGetResult::ResultStatus;
    if (!request.IsDone()) {
        throw std::invalid_argument("the supplied www is not done" + request.Request().Url);
    }
    const HttpResponse& response = request.Response();
    if (response.Error) {
        return {.Status = ERROR, .ErrorMessage = "request object had an error: " + *response.Error};
    }
    switch (response.Status) {
    case 200:
        return {.Status = FOUND, .CacheKey = response.Header("ETag"), .ProfileImage = response.Body};
    case 304:
        return {.Status = NOT_MODIFIED, .CacheKey = response.Header("ETag")};
    default:
        return {.Status = response.Status == 404 ? NOT_FOUND : ERROR,
                .ErrorMessage = fmt::format("status code {0} returned", response.Status)};
    }
}

HttpRequest UserImageUtils::CreateProfileImageUploadWWW(const UserImageUpload& profileImageUpload,
                                                        std::string profileImage) {
    return ImageUploadUtils::CreateProfileImageUpload(
        profileImageUpload.url.value_or(""), OrEmpty(profileImageUpload.postParameters), std::move(profileImage));
}

HttpRequest UserImageUtils::CreateProfileImageGet(std::string url, const OptionalText& cacheKey) {
    return ImageUploadUtils::CreateImageGet(std::move(url), cacheKey);
}

UserImageGetResult UserImageUtils::ParseDoneProfileImageGet(const HttpExchange& request) {
    return ImageUploadUtils::ParseDoneImageGet(request);
}

} // namespace Bramblewick::FernholdApi
