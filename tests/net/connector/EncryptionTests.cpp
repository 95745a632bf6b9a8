/*
 * Checks what a message body goes through, gzip and then AES-256 in CBC mode on the way out and
 * the reverse on the way in, ending in JSON decoding. Ciphers, digests and derived keys are held
 * against known results, so a mistake made alike in both directions can't cancel itself out. The
 * stream forms are read back by the array forms, and damaged bodies must end in an exception. The
 * last two tests write connector.json before they call the code that reads it.
 */
#include "net/connector/ConnectorSettings.h"
#include "net/connector/Tessaro.h"
#include "net/connector/TestRecords.h"
#include "net/connector/wire/Encryption.h"
#include "support/engine/EngineTest.h"

#include <fstream>
#include <random>

namespace Bramblewick::TessaroConnector {
namespace {

using namespace Encryption;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The CBC-AES256 example of NIST SP 800-38A, F.2.5.
const Bytes Key = StringToByteArray("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes Vector = StringToByteArray("000102030405060708090a0b0c0d0e0f");

Bytes Sealed(ByteView text) {
    return Encrypt(CompressWithGzip(text), Key, Vector);
}

TEST(EncryptionTest, CipherMatchesThePublishedVectorAndPadsAWholeBlock) {
    // These are two whole blocks, 32 bytes, so the padding adds a third and the result has 48.
    const Bytes plain = StringToByteArray("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");

    const Bytes encrypted = Encrypt(plain, Key, Vector);

    ASSERT_EQ(encrypted.size(), 48u);
    EXPECT_EQ(ByteArrayToHexString(encrypted.substr(0, 32)),
              "F58C4C04D6E5F1BA779EABFB5F7BFBD69CFC4E967EDB808D679F777BC6702C7D");
    // Sixteen bytes of 0x10 added by hand must give the same three blocks, because a CBC block
    // depends only on the text up to it. This call pads once more, hence the cut from 64 bytes to
    // 48.
    EXPECT_EQ(Encrypt(plain + Bytes(16, '\x10'), Key, Vector).substr(0, 48), encrypted);
    EXPECT_EQ(Decrypt(encrypted, Key, Vector), plain);
    EXPECT_THROW(Encrypt(plain, Key.substr(1), Vector), std::invalid_argument);
}

TEST(EncryptionTest, DigestsMatchKnownValues) {
    // FIPS 180, appendix A.
    EXPECT_EQ(sha1("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    // The inputs of RFC 6070. It lists no result for 65536 iterations, so this one is from Python's hashlib.
    EXPECT_EQ(sha1WithSalt("password", "salt"), "1B5CE618FB51582A1027044C7D679B27");
}

TEST(EncryptionTest, KeyDerivationMatchesThePublishedVectors) {
    using namespace std::string_literals;
    // RFC 6070, all but the one of 16777216 iterations.
    const struct {
        // A std::string built with the s suffix keeps the zero byte of the last vector; a C string
        // would end at "pass".
        std::string Text;
        std::string Salt;
        int Iterations;
        // SHA-1 yields 20 bytes, so a length of 25 takes 5 from a second block, and 16 cuts the
        // first one short.
        std::size_t Length;
        const char* Key;
    } vectors[] = {
        {"password", "salt", 1, 20, "0C8F3569888F28555F1932429C21D7EF468CC74C"},
        {"password", "salt", 2, 20, "EA2AE9D11CA3B1BD03FC1E171440BBAFDAC4A33C"},
        {"password", "salt", 4096, 20, "4B1C0F64B4E1AC208BD70B3CC21A0C3054156920"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3D2EEC4FE41C849B80C8D83662C0E44A8B291A964CF2F07038"},
        {"pass\0word"s, "sa\0lt"s, 4096, 16, "56FA6AA75548099DCC37D7F03425E0C3"},
    };
    for (const auto& vector : vectors) {
        EXPECT_EQ(ByteArrayToHexString(DeriveKey(vector.Text, vector.Salt, vector.Iterations, vector.Length)),
                  vector.Key)
            << vector.Text << " " << vector.Iterations;
    }
}

TEST(EncryptionTest, HexIsWrittenInUpperCaseAndReadInEither) {
    EXPECT_EQ(ByteArrayToHexString("\x0A\xFF"), "0AFF");
    // Five digits make two bytes: the odd last digit is dropped without an error.
    EXPECT_EQ(StringToByteArray("0aFF1"), "\x0A\xFF");
    // The bad digit is tried in both positions. A sign or a leading blank, which strtol would
    // take, is refused too.
    for (const char* bad : {"0g", "g0", "-1", " 1"}) {
        EXPECT_THROW(StringToByteArray(bad), std::invalid_argument) << bad;
    }
}

TEST(EncryptionTest, StreamsCarryMoreThanOneChunkAndAgreeWithTheArrayForms) {
    // The fixed seed gives the same bytes on each run. Random bytes hardly shrink, so the sealed
    // stream stays long, while the run of 'a' inflates from few bytes to many.
    std::mt19937 random(1);
    Bytes plain(50'000, '\0');
    std::ranges::generate(plain, [&random] { return static_cast<char>(random()); });
    plain += Bytes(200'000, 'a');
    std::stringstream sealed;
    // The streams nest: text written to the inner one is compressed into the outer one, which
    // encrypts into sealed.
    Encrypt(Key, Vector, sealed,
            [&](std::ostream& cipher) { Compress(cipher, [&](std::ostream& text) { text.put('<') << plain; }); });

    Bytes opened;
    Decrypt(Key, Vector, sealed,
            [&](std::istream& cipher) { Decompress(cipher, [&](std::istream& text) { opened = ReadFully(text); }); });

    EXPECT_TRUE(opened == '<' + plain);
    EXPECT_TRUE(ReadCompressedDataWithGzip(Decrypt(sealed.str(), Key, Vector)) == opened);
}

TEST(EncryptionTest, InflatingStopsBeyond64MiB) {
    // Blanks after "{}" are legal JSON, so nothing but the limit, passed by two bytes, can stop
    // this body.
    const Bytes bomb = Sealed("{}" + Bytes(ByteFilter::MaxInflatedSize, ' '));

    EXPECT_THAT([&] { DecryptDecompressDeserialize<Note>(Key, Vector, bomb, JsonSerializer(), false); },
                ThrowsMessage<std::runtime_error>(HasSubstr("64 MiB")));
}

using CodecTest = EngineTest;

TEST_F(CodecTest, DamagedAnswersThrow) {
    // The number is 2^53 + 1, which a double would round to 9007199254740992. This body has to
    // decode, or the failures below would prove nothing.
    const Bytes good = Sealed("\xEF\xBB\xBF{\"number\":9007199254740993,\"unknown\":1}");
    ASSERT_EQ(Tessaro::DeserializeResponse<Note>(Key, Vector, good)->number, 9007199254740993);
    const Bytes gzip = CompressWithGzip("{}");
    // The wrongly padded text ends in 'x', 0x78 or 120, which is no padding length for blocks of
    // 16. The other vector turns the first plain byte from 0x1F into 0x1E and so spoils the gzip
    // mark. The unclosed brackets must end in an exception, not in an exhausted stack.
    const std::pair<const char*, Bytes> cases[] = {
        {"cut inside a block", good.substr(0, good.size() - 3)},
        {"wrongly padded", Encrypt(gzip + Bytes(32, 'x'), Key, Vector).substr(0, 48)},
        {"another vector", Encrypt(gzip, Key, "\x01" + Vector.substr(1))},
        {"not gzip", Encrypt("{}", Key, Vector)},
        {"gzip without its trailer", Encrypt(gzip.substr(0, gzip.size() - 4), Key, Vector)},
        {"not JSON", Sealed("{\"text\":")},
        {"not a record", Sealed("[1]")},
        {"wrong member type", Sealed(R"({"number":{}})")},
        {"nested without end", Sealed(Bytes(100'000, '['))},
    };
    for (const auto& [name, body] : cases) {
        EXPECT_THROW(Tessaro::DeserializeResponse<Note>(Key, Vector, body), std::runtime_error) << name;
    }
}

TEST_F(CodecTest, PasswordsAreDigestedWithThePrefixOfTheSettings) {
    WriteAsset("config/connector.json", nlohmann::json{{"sharedKey", Bytes(64, 'a')},
                                                       {"sharedSalt", Bytes(32, 'B')},
                                                       {"signingPrefix", "abc123"},
                                                       {"passwordPrefix", "abcdbcde"}}
                                            .dump());

    // Together, the two-block message of FIPS 180.
    EXPECT_EQ(Encode("cdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"), "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
}

TEST_F(CodecTest, ASettingOfTheWrongFormIsNamed) {
    const auto shipped = nlohmann::json::parse(std::ifstream(SourceFolder() / "assets/config/connector.json"));
    const std::pair<const char*, std::string> cases[] = {{"sharedKey", Bytes(65, 'a')},
                                                         {"sharedSalt", Bytes(32, 'x')},
                                                         {"signingPrefix", "short"},
                                                         {"passwordPrefix", "has1digi"}};
    // One member is spoiled at a time, so the message can name no other. "has1digi" is as long as
    // the prefix accepted above but holds a digit.
    for (const auto& [member, value] : cases) {
        auto settings = shipped;
        settings[member] = value;
        WriteAsset("config/connector.json", settings.dump());
        EXPECT_THAT([] { ConnectorSettings::Current(); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(std::string("connector.json: ") + member)));
    }
}

} // namespace
} // namespace Bramblewick::TessaroConnector
