#pragma once

#include "backend/core/records/Wire.h"

namespace Bramblewick::FernholdApi {

/// Where to post a picture, and the form fields to send with it.
struct ImageUpload : Response {
    OptionalText url;
    OptionalText imageId;
    OptionalList<KeyValue> postParameters;

    static void Describe(Fields<ImageUpload>& fields);
};

/// Where a stored picture can be fetched.
struct ImageLocation : Response {
    OptionalText imageId;
    OptionalText url;

    static void Describe(Fields<ImageLocation>& fields);
};

struct ImageList : Response {
    OptionalList<ImageLocation> imageLocation;

    static void Describe(Fields<ImageList>& fields);
};

/// Where to post a profile picture, and the form fields to send with it.
struct UserImageUpload : Response {
    OptionalText uploadId;
    OptionalText url;
    OptionalList<KeyValue> postParameters;

    static void Describe(Fields<UserImageUpload>& fields);
};

struct ImageUploadRequests {
    struct BeginUpload : Request<ImageUpload> {
        static constexpr APIAttribute API{.uri = "image/beginUpload", .description = "Prepares an upload request"};
    };

    struct CompleteUpload : Request<ImageLocation> {
        static constexpr APIAttribute API{.uri = "image/completeUpload", .description = "Completes the upload request"};

        /// The answer of `BeginUpload`.
        std::optional<ImageUpload> imageUpload;

        static void Describe(Fields<CompleteUpload>& fields);
    };

    struct ListUploadedImages : Request<ImageList> {
        static constexpr APIAttribute API{.uri = "image/listUploadedImages",
                                          .description = "Returns a list of images for user"};
    };
};

struct RequestUserImageUpload : Request<UserImageUpload> {
    static constexpr APIAttribute API{.uri = "user/imageUpload",
                                      .description = "request upload parameters for a new user image"};
};

struct RequestUserImageUploadComplete : Request<Response> {
    static constexpr APIAttribute API{.uri = "user/imageUploadComplete",
                                      .description = "called when the user image upload is done"};
};

} // namespace Bramblewick::FernholdApi
