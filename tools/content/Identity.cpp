/*
 * Keeps a private key and a self-signed certificate as two PEM files, and reuses them while they
 * can be read, belong together and cover the present moment. Otherwise the constructor generates a
 * P-256 key, signs a certificate for it, writes both as text in memory and only then saves them. A
 * failing OpenSSL call on the way becomes an exception through `require`.
 */
#include "tools/content/Identity.hpp"

#include "runtime/storage/Files.hpp"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace tools::content {
namespace {

using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

constexpr long day = 24 * 60 * 60;
// 3650 * 86,400 = 315,360,000 seconds, which fits even a `long` of 32 bits.
constexpr long lifeSeconds = 3650 * day;

void require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("cannot make a certificate");
}

// A missing or unreadable file gives false and not an exception, so the caller simply makes a new
// pair. The time comparison returns 0 on an error, hence the strict signs: a date that cannot be
// read counts as unusable.
bool isUsable(const Identity& identity) {
    const Bio keyFile(BIO_new_file(identity.key.c_str(), "r"), BIO_free);
    const Bio certificateFile(BIO_new_file(identity.certificate.c_str(), "r"), BIO_free);
    if (!keyFile || !certificateFile)
        return false;
    const Key key(PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    const Certificate certificate(PEM_read_bio_X509(certificateFile.get(), nullptr, nullptr, nullptr), X509_free);
    return key && certificate && X509_check_private_key(certificate.get(), key.get()) == 1 &&
           X509_cmp_current_time(X509_get0_notBefore(certificate.get())) < 0 &&
           X509_cmp_current_time(X509_get0_notAfter(certificate.get())) > 0;
}

void addExtension(X509* certificate, int kind, const char* value) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, nullptr, kind, value);
    const bool added = extension && X509_add_ext(certificate, extension, -1);
    // The certificate took a copy, so this one is freed in either case, and before `require` can
    // throw. Freeing null does nothing.
    X509_EXTENSION_free(extension);
    require(added);
}

Certificate selfSign(EVP_PKEY* key) {
    Certificate certificate(X509_new(), X509_free);
    X509* draft = certificate.get();
    // This points into the certificate. The entry added below changes the subject in place, and
    // the same name is then set as the issuer.
    X509_NAME* name = X509_get_subject_name(draft);
    const auto* host = reinterpret_cast<const unsigned char*>("localhost");
    require(X509_set_version(draft, X509_VERSION_3) && ASN1_INTEGER_set(X509_get_serialNumber(draft), 1) &&
            X509_gmtime_adj(X509_getm_notBefore(draft), -day) &&
            X509_gmtime_adj(X509_getm_notAfter(draft), lifeSeconds) &&
            X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0) &&
            X509_set_issuer_name(draft, name) && X509_set_pubkey(draft, key));
    addExtension(draft, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    addExtension(draft, NID_basic_constraints, "critical,CA:FALSE"); // trusting it trusts no other host
    // The signature covers all the fields and extensions, so it has to come last.
    require(X509_sign(draft, key, EVP_sha256()));
    return certificate;
}

void save(const std::filesystem::path& file, const Bio& text) {
    char* bytes = nullptr;
    // The pointer leads into the buffer of `text`, which must live until the file is written.
    const long size = BIO_get_mem_data(text.get(), &bytes);
    runtime::storage::writeAtomically(file, {bytes, static_cast<std::size_t>(size)});
}

} // namespace

Identity::Identity(const std::filesystem::path& folder)
    : certificate(folder / "certificate.pem"), key(folder / "key.pem") {
    if (isUsable(*this))
        return;
    const Key fresh(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Bio keyText(BIO_new(BIO_s_mem()), BIO_free);
    const Bio certificateText(BIO_new(BIO_s_mem()), BIO_free);
    // `fresh` is tested first, so `selfSign` never gets a null key.
    require(fresh && PEM_write_bio_PrivateKey(keyText.get(), fresh.get(), nullptr, nullptr, 0, nullptr, nullptr) &&
            PEM_write_bio_X509(certificateText.get(), selfSign(fresh.get()).get()));
    // A break between the two writes leaves a new key beside an old certificate or none.
    // `isUsable` refuses that at the next start, and both are made again.
    save(key, keyText);
    save(certificate, certificateText);
}

} // namespace tools::content
