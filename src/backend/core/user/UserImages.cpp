#include "backend/core/user/UserImages.h"

namespace Bramblewick::FernholdApi {

void ImageUpload::Describe(Fields<ImageUpload>& fields) {
    fields.Inherit<Response>()
        .Add("url", &ImageUpload::url)
        .Add("imageId", &ImageUpload::imageId)
        .Add("postParameters", &ImageUpload::postParameters)
        .SingleOrList();
}

void ImageLocation::Describe(Fields<ImageLocation>& fields) {
    fields.Inherit<Response>().Add("imageId", &ImageLocation::imageId).Add("url", &ImageLocation::url);
}

void ImageList::Describe(Fields<ImageList>& fields) {
    fields.Inherit<Response>().Add("imageLocation", &ImageList::imageLocation).SingleOrList();
}

void UserImageUpload::Describe(Fields<UserImageUpload>& fields) {
    fields.Inherit<Response>()
        .Add("uploadId", &UserImageUpload::uploadId)
        .Add("url", &UserImageUpload::url)
        .Add("postParameters", &UserImageUpload::postParameters);
}

void ImageUploadRequests::CompleteUpload::Describe(Fields<CompleteUpload>& fields) {
    fields.Inherit<RequestEnvelope>().Add("imageUpload", &CompleteUpload::imageUpload);
}

} // namespace Bramblewick::FernholdApi
