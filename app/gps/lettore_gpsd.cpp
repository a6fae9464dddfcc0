// SPDX-License-Identifier: MIT
#include "app/gps/lettore_gpsd.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "app/gps/rapporto_gpsd.h"
#include "astro/testo_campo.h"

namespace quorvane {
namespace {

using Orologio = std::chrono::steady_clock;

// The milliseconds left before the deadline, for poll: 0 once it has passed.
int millisecondi_a(Orologio::time_point scadenza) {
    const auto resta = std::chrono::ceil<std::chrono::milliseconds>(scadenza - Orologio::now()).count();
    return static_cast<int>(std::clamp<long long>(resta, 0, 1'000'000));
}

std::string entro(double attesa_s) { return "within " + testo_breve(attesa_s) + " s"; }

// A socket, closed when it goes.
class Presa {
public:
    Presa() = default;
    explicit Presa(int fd) : fd_(fd) {}
    Presa(Presa&& altra) noexcept : fd_(std::exchange(altra.fd_, -1)) {}
    Presa& operator=(Presa&& altra) noexcept {
        std::swap(fd_, altra.fd_);
        return *this;
    }
    ~Presa() {
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

// The addresses of the name, or why there are none. getaddrinfo has no
// deadline of its own: it runs in a thread of its own, which is left to finish
// alone when the wait ends first.
struct Risoluzione {
    std::mutex m;
    std::condition_variable fatto;
    bool finita = false;
    int codice = 0;
    int errore = 0;  // errno, for EAI_SYSTEM
    addrinfo* indirizzi = nullptr;
    ~Risoluzione() {
        if (indirizzi) ::freeaddrinfo(indirizzi);
    }
};

std::variant<std::shared_ptr<Risoluzione>, std::string> risolvi(const ServerGps& server, Orologio::time_point scadenza,
                                                                double attesa_s) {
    auto risoluzione = std::make_shared<Risoluzione>();
    std::thread([risoluzione, host = server.host, porta = server.porta] {
        addrinfo richiesta{};
        richiesta.ai_family = AF_UNSPEC;
        richiesta.ai_socktype = SOCK_STREAM;
        richiesta.ai_flags = AI_ADDRCONFIG;
        addrinfo* indirizzi = nullptr;
        const int codice = ::getaddrinfo(host.c_str(), porta.c_str(), &richiesta, &indirizzi);
        const int errore = errno;
        const std::lock_guard blocco(risoluzione->m);
        risoluzione->codice = codice;
        risoluzione->errore = errore;
        risoluzione->indirizzi = indirizzi;
        risoluzione->finita = true;
        risoluzione->fatto.notify_all();
    }).detach();
    std::unique_lock blocco(risoluzione->m);
    if (!risoluzione->fatto.wait_until(blocco, scadenza, [&] { return risoluzione->finita; }))
        return "the name did not resolve " + entro(attesa_s);
    if (risoluzione->codice != 0)
        return std::string(risoluzione->codice == EAI_SYSTEM ? std::strerror(risoluzione->errore)
                                                             : ::gai_strerror(risoluzione->codice));
    return risoluzione;
}

// A connection to one of the addresses, in their order. Each attempt that has
// not answered after a quarter of a second is joined by the next, so that an
// address that never answers does not take the others' time (RFC 8305's
// staggered attempts); the first to connect is kept. Or why none did.
std::variant<Presa, std::string> connetti(const addrinfo* indirizzi, Orologio::time_point scadenza, double attesa_s) {
    constexpr auto intervallo = std::chrono::milliseconds(250);
    std::vector<Presa> in_corso;
    std::string ultimo_errore = "no address to connect to";
    const addrinfo* prossimo = indirizzi;
    auto prossimo_avvio = Orologio::now();
    for (;;) {
        const auto adesso = Orologio::now();
        if (adesso >= scadenza) return "no connection " + entro(attesa_s);
        while (prossimo && (in_corso.empty() || adesso >= prossimo_avvio)) {
            const addrinfo* a = prossimo;
            prossimo = prossimo->ai_next;
            Presa presa(::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol));
            if (presa.fd() < 0) {
                ultimo_errore = std::strerror(errno);
                continue;
            }
            if (::connect(presa.fd(), a->ai_addr, a->ai_addrlen) == 0) return presa;
            if (errno != EINPROGRESS) {
                ultimo_errore = std::strerror(errno);
                continue;
            }
            in_corso.push_back(std::move(presa));
            prossimo_avvio = Orologio::now() + intervallo;
        }
        if (in_corso.empty()) return ultimo_errore;
        std::vector<pollfd> attese;
        for (const Presa& p : in_corso) attese.push_back({p.fd(), POLLOUT, 0});
        const auto fine_attesa = prossimo ? std::min(scadenza, prossimo_avvio) : scadenza;
        const int pronte = ::poll(attese.data(), attese.size(), millisecondi_a(fine_attesa));
        if (pronte < 0 && errno != EINTR) return std::string(std::strerror(errno));
        for (std::size_t i = attese.size(); i-- > 0;) {
            if (attese[i].revents == 0) continue;
            int errore = 0;
            socklen_t lunghezza = sizeof errore;
            if (::getsockopt(attese[i].fd, SOL_SOCKET, SO_ERROR, &errore, &lunghezza) != 0) errore = errno;
            if (errore == 0) return std::move(in_corso[i]);
            ultimo_errore = std::strerror(errore);
            in_corso.erase(in_corso.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// The lines of the stream, each at most riga_gpsd_massima long: a longer one
// is told once, as soon as it is known, and the rest of it passed over.
class Righe {
public:
    // The next whole line into riga (its "\r\n" or "\n" taken off), or a line
    // found too long (riga empty, troppo_lunga set); false when there is none yet.
    bool prossima(std::string& riga, bool& troppo_lunga) {
        for (;;) {
            const std::size_t fine = dati_.find('\n', cercato_);
            if (fine == std::string::npos) {
                cercato_ = dati_.size();
                if (dati_.size() <= riga_gpsd_massima) return false;
                dati_.clear();
                cercato_ = 0;
                if (scarta_) return false;
                scarta_ = true;
                riga.clear();
                troppo_lunga = true;
                return true;
            }
            const bool scartata = scarta_;
            troppo_lunga = !scartata && fine > riga_gpsd_massima;
            riga = troppo_lunga || scartata ? std::string() : dati_.substr(0, fine);
            dati_.erase(0, fine + 1);
            cercato_ = 0;
            scarta_ = false;
            if (scartata) continue;  // the end of a line already told
            if (!riga.empty() && riga.back() == '\r') riga.pop_back();
            return true;
        }
    }
    void aggiungi(const char* byte, std::size_t n) { dati_.append(byte, n); }

private:
    std::string dati_;
    std::size_t cercato_ = 0;
    bool scarta_ = false;
};

}  // namespace

std::variant<FixGps, SenzaFix> LettoreGpsd::leggi(const ServerGps& server, double attesa_s) const {
    // One deadline for the whole read: the name, the connection and reports
    // that keep coming without a fix all fall within it, and a step of the
    // wall clock does not move it.
    attesa_s = std::max(0.0, attesa_s);
    const auto scadenza =
        Orologio::now() + std::chrono::duration_cast<Orologio::duration>(std::chrono::duration<double>(attesa_s));

    auto risolto = risolvi(server, scadenza, attesa_s);
    if (auto* errore = std::get_if<std::string>(&risolto)) return SenzaFix{SenzaFix::nessun_server, *errore};
    auto connessione = connetti(std::get<0>(risolto)->indirizzi, scadenza, attesa_s);
    if (auto* errore = std::get_if<std::string>(&connessione)) return SenzaFix{SenzaFix::nessun_server, *errore};
    const Presa presa = std::get<Presa>(std::move(connessione));

    // The reports, as JSON. MSG_NOSIGNAL: a server that went away raises no SIGPIPE.
    static constexpr char richiesta[] = "?WATCH={\"enable\":true,\"json\":true};\n";
    if (::send(presa.fd(), richiesta, sizeof richiesta - 1, MSG_NOSIGNAL) != sizeof richiesta - 1)
        return SenzaFix{SenzaFix::nessun_server, "gpsd did not take the request for reports"};

    // A first report may have the place before the receiver's time: the next
    // one, a second later, is waited for a little while, within the deadline.
    std::optional<FixGps> senza_ora;
    std::optional<std::string> rifiutato;  // the first report that claimed a fix and was none
    auto fine = scadenza;
    const auto senza_lettura = [&](SenzaFix::Motivo motivo, std::string dettaglio) -> std::variant<FixGps, SenzaFix> {
        if (senza_ora) return *senza_ora;
        if (rifiutato) return SenzaFix{SenzaFix::fix_inutilizzabile, *rifiutato};
        return SenzaFix{motivo, std::move(dettaglio)};
    };
    Righe righe;
    std::string riga;
    char blocco[16 * 1024];
    for (;;) {
        bool troppo_lunga = false;
        while (righe.prossima(riga, troppo_lunga)) {
            if (troppo_lunga) {
                if (!rifiutato) rifiutato = "a line longer than " + std::to_string(riga_gpsd_massima) + " bytes";
                continue;
            }
            RapportoGpsd rapporto = leggi_rapporto(riga);
            if (rapporto.tipo == RapportoGpsd::inutilizzabile && !rifiutato) rifiutato = std::move(rapporto.perche);
            if (rapporto.tipo != RapportoGpsd::con_fix) continue;
            if (rapporto.fix.ut_secondi) return rapporto.fix;
            if (!senza_ora) {
                senza_ora = rapporto.fix;
                fine = std::min(scadenza, Orologio::now() + std::chrono::milliseconds(1500));
            }
        }
        pollfd attesa{presa.fd(), POLLIN, 0};
        const int pronte = ::poll(&attesa, 1, millisecondi_a(fine));
        if (pronte < 0 && errno != EINTR) return senza_lettura(SenzaFix::nessun_server, std::strerror(errno));
        if (pronte <= 0) {
            if (Orologio::now() >= fine) return senza_lettura(SenzaFix::nessun_fix, {});
            continue;
        }
        const ssize_t letti = ::recv(presa.fd(), blocco, sizeof blocco, 0);
        if (letti == 0) return senza_lettura(SenzaFix::nessun_server, "gpsd closed the connection");
        if (letti < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
            return senza_lettura(SenzaFix::nessun_server, std::strerror(errno));
        }
        righe.aggiungi(blocco, static_cast<std::size_t>(letti));
    }
}

}  // namespace quorvane
