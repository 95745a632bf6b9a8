#include "backend/core/persisted/PersistedData.h"

#include "backend/core/config/FernholdConfig.h"
#include "engine/platform/Folders.h"
#include "net/connector/ConnectorSettings.h"
#include "net/connector/stores/FileOnlyPersistence.h"

namespace Bramblewick::FernholdApi {

void PersistedData<>::Describe(Fields<PersistedData>& fields) {
    fields.Add("_fileName", &PersistedData::_fileName);
}

std::string PersistedData<>::GetEnvironmentDirectoryName() {
    using enum FernholdConfig::Environment;
    const FernholdConfig::Environment environment = FernholdConfig::Instance().GetEnvironment();
    return environment == Staging || environment == Beta ? EnumName(environment) : "";
}

void PersistedData<>::ClearFile() {
    FilePersistence().Remove(_fileName);
}

void PersistedData<>::ClearMemoryAndFile() {
    ClearMemory();
    ClearFile();
}

std::optional<std::string> PersistedData<>::GetRaw() {
    return FilePersistence().GetRaw(_fileName);
}

TessaroConnector::IPersistence& PersistedData<>::FilePersistence() {
    using namespace TessaroConnector;
    if (!_filePersistence) {
        const std::string directory = GetDirectoryName();
        const std::filesystem::path folder = directory.empty() ? Folders::Data() : Folders::Data() / directory;
        _filePersistence =
            std::make_shared<FileOnlyPersistence>(folder.string(), ConnectorSettings::Current().SharedKey);
    }
    return *_filePersistence;
}

} // namespace Bramblewick::FernholdApi
