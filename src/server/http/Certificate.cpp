/*
 * Provides the server's TLS certificate and key as PEM files in a folder. `ProvideCertificate`
 * keeps what it finds, moves a broken pair away if asked to, has `Make` build a self-signed pair
 * when there is no certificate, and at the end has `RequireCover` test each name. OpenSSL's
 * objects are owned by a `Handle`, and failures are thrown as errors.
 */
#include "server/http/Certificate.h"

#include <arpa/inet.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <memory>

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace rz::server {
namespace {

constexpr long secondsPerDay = 86'400;
// Twenty years of 365 days are 7300 days or 630,720,000 seconds, which fits even a 32-bit `long`.
constexpr long validDays = 20 * 365;

// A `unique_ptr` does not call its deleter on null, so a result can go in first and be tested
// afterwards.
template <class T>
using Handle = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
    if (!succeeded) throw Error("Cannot make the server's certificate");
}

bool IsAddress(const std::string& name) {
    // The 16 bytes of an IPv6 address also have room for the 4 of an IPv4 one; only whether the
    // text parses matters.
    in6_addr address{};
    return inet_pton(AF_INET, name.c_str(), &address) == 1 || inet_pton(AF_INET6, name.c_str(), &address) == 1;
}

std::string AlternativeNames(const std::vector<std::string>& names) {
    std::string list = "DNS:localhost,IP:127.0.0.1,IP:::1";
    for (const std::string& name : names) {
        // The list is text that OpenSSL parses, with commas between its entries, so each name is
        // checked before it is joined on. A host named `den` adds ",DNS:den".
        if (!IsAddress(name) && !Text::IsPlainName(name)) throw Error("\"{}\" is no host name or address", name);
        list += (IsAddress(name) ? ",IP:" : ",DNS:") + name;
    }
    return list;
}

void Extend(X509* certificate, int id, const std::string& value) {
    X509V3_CTX context;
    // The certificate is its own issuer, so it stands for both in the context.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const Handle<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, &context, id, value.c_str()),
                                           X509_EXTENSION_free);
    // OpenSSL adds a copy, so the handle still frees its own extension.
    Check(extension && X509_add_ext(certificate, extension.get(), -1));
}

template <class Write>
std::string ToPem(Write write) {
    const Handle<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
    Check(memory && write(memory.get()));
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &bytes);
    // The bytes belong to the memory BIO, so they are copied into the string before the handle
    // frees it.
    return {bytes, static_cast<size_t>(size)};
}

void Make(const CertificateFiles& files, const std::vector<std::string>& names) {
    const Handle<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Handle<X509> owned(X509_new(), X509_free);
    X509* certificate = owned.get();
    std::uint64_t serial = 0;
    Check(key && certificate && RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial) == 1);

    // The name tells this server's certificate from another's, for someone who trusts several.
    const std::string title = fmt::format("Ruziruza server {:016x}", serial);
    X509_NAME* subject = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(title.c_str()), -1,
                               -1, 0);
    // OpenSSL copies the name here, so the subject must be complete first. Issuer and subject
    // being equal marks the certificate as self-signed.
    X509_set_issuer_name(certificate, subject);
    X509_set_version(certificate, X509_VERSION_3);
    // Halving keeps the number below 2^63, so it encodes in at most 8 bytes. The title shows the
    // number before that: one ending in 0a goes with a serial number ending in 05.
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), serial >> 1);
    // A player's clock may be well behind.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -365 * secondsPerDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate), validDays * secondsPerDay);
    X509_set_pubkey(certificate, key.get());
    // No authority: trusting it must not let its owner speak for other hosts.
    Extend(certificate, NID_basic_constraints, "critical,CA:FALSE");
    Extend(certificate, NID_ext_key_usage, "serverAuth");
    Extend(certificate, NID_subject_alt_name, AlternativeNames(names));
    // The signature covers all that was set above, so nothing may be changed after it. The call
    // returns the signature's size, or 0 on failure.
    Check(X509_sign(certificate, key.get(), EVP_sha256()) > 0);

    // The certificate last, because it is the sign that the pair is whole.
    Files::Write(files.key, ToPem([&](BIO* out) {
                     return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
                 }),
                 Files::Access::OwnerOnly);
    Files::Write(files.certificate, ToPem([&](BIO* out) { return PEM_write_bio_X509(out, certificate); }));
}

void RequireCover(const Path& file, const std::string& name) {
    const Handle<BIO> in(BIO_new_file(file.c_str(), "r"), BIO_free_all);
    const Handle<X509> certificate(in ? PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr) : nullptr, X509_free);
    if (!certificate) throw Error("{} holds no certificate", file.string());
    // Addresses and host names are separate kinds of entry in a certificate, each with its own
    // check. Both return 1 for a match and 0 or less otherwise, so anything but 1 is refused.
    const int covered = IsAddress(name) ? X509_check_ip_asc(certificate.get(), name.c_str(), 0)
                                        : X509_check_host(certificate.get(), name.c_str(), 0, 0, nullptr);
    if (covered != 1) throw Error("{} is not made out to {}; remove it to get a new one", file.string(), name);
}

// A certificate, and the key that it was made for.
bool IsWhole(const CertificateFiles& files) {
    const Handle<BIO> certificateIn(BIO_new_file(files.certificate.c_str(), "r"), BIO_free_all);
    const Handle<X509> certificate(
        certificateIn ? PEM_read_bio_X509(certificateIn.get(), nullptr, nullptr, nullptr) : nullptr, X509_free);
    const Handle<BIO> keyIn(BIO_new_file(files.key.c_str(), "r"), BIO_free_all);
    const Handle<EVP_PKEY> key(keyIn ? PEM_read_bio_PrivateKey(keyIn.get(), nullptr, nullptr, nullptr) : nullptr,
                               EVP_PKEY_free);
    // A file that is missing or cannot be parsed has left a null handle, so it counts as not
    // whole, like a key that belongs to another certificate.
    return certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1;
}

} // namespace

CertificateFiles ProvideCertificate(const Path& folder, const std::vector<std::string>& names,
                                    std::vector<Path>* setAside) {
    const CertificateFiles files{folder / "cert.pem", folder / "key.pem"};
    // A key without a certificate is not set aside: `Make` writes over it, as the certificate is
    // written last and its absence means an unfinished pair.
    if (setAside && std::filesystem::exists(files.certificate) && !IsWhole(files)) {
        for (const Path& file : {files.certificate, files.key}) {
            if (std::filesystem::exists(file)) setAside->push_back(Files::SetAside(file));
        }
    }
    // Setting the files aside has moved the certificate away, so this test then leads to a new
    // pair.
    if (!std::filesystem::exists(files.certificate)) Make(files, names);
    for (const std::string& name : names) RequireCover(files.certificate, name);
    return files;
}

} // namespace rz::server
