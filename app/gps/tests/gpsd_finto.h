// SPDX-License-Identifier: MIT
#pragma once
// Servers in gpsd's place for the tests, each on a free port of 127.0.0.1 of
// its own and ended with the object that made it: one that writes lines of
// the test's choosing, and one whose queue of connections is full, so that a
// connection to it is never answered.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace quorvane::prova {

// A listening socket on a free port of 127.0.0.1, with the given queue.
inline int presa_in_ascolto(int coda, int& porta) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in indirizzo{};
    indirizzo.sin_family = AF_INET;
    indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t lunghezza = sizeof indirizzo;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo) != 0 ||
        ::listen(fd, coda) != 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&indirizzo), &lunghezza) != 0)
        throw std::runtime_error("no listening socket");
    porta = ntohs(indirizzo.sin_port);
    return fd;
}

// Takes one connection, reads what the client asks, then writes each line
// (each after the pause), and closes the connection or keeps it until the end.
class GpsdFinto {
public:
    struct Copione {
        std::vector<std::string> righe;  // written as they are: each ends with its own "\n" or not
        std::chrono::milliseconds pausa{0};
        bool chiude = true;  // closes after the last line
    };

    explicit GpsdFinto(Copione copione) : copione_(std::move(copione)) {
        ascolto_ = presa_in_ascolto(4, porta_);
        if (::pipe(fine_) != 0) throw std::runtime_error("no pipe");
        servitore_ = std::thread([this] { servi(); });
    }
    ~GpsdFinto() {
        (void)!::write(fine_[1], "x", 1);
        servitore_.join();
        ::close(fine_[0]);
        ::close(fine_[1]);
        ::close(ascolto_);
    }
    GpsdFinto(const GpsdFinto&) = delete;
    GpsdFinto& operator=(const GpsdFinto&) = delete;

    std::string server() const { return "127.0.0.1:" + std::to_string(porta_); }

private:
    // Waits up to ms for fd, or for the end; false at the end.
    bool attendi(int fd, short eventi, int ms) const {
        pollfd attese[2] = {{fd, eventi, 0}, {fine_[0], POLLIN, 0}};
        ::poll(attese, 2, ms);
        return attese[1].revents == 0;
    }
    void servi() {
        if (!attendi(ascolto_, POLLIN, -1)) return;
        const int cliente = ::accept4(ascolto_, nullptr, nullptr, SOCK_CLOEXEC);
        if (cliente < 0) return;
        char richiesta[256];
        if (attendi(cliente, POLLIN, 5000)) (void)!::recv(cliente, richiesta, sizeof richiesta, 0);
        for (const std::string& riga : copione_.righe) {
            if (copione_.pausa.count() > 0 && !attendi(-1, 0, static_cast<int>(copione_.pausa.count()))) break;
            std::size_t scritti = 0;
            while (scritti < riga.size()) {
                if (!attendi(cliente, POLLOUT, -1)) break;
                const ssize_t n = ::send(cliente, riga.data() + scritti, riga.size() - scritti, MSG_NOSIGNAL);
                if (n <= 0) break;
                scritti += static_cast<std::size_t>(n);
            }
        }
        if (!copione_.chiude) attendi(-1, 0, -1);
        ::close(cliente);
    }

    Copione copione_;
    int ascolto_ = -1, porta_ = 0;
    int fine_[2] = {-1, -1};
    std::thread servitore_;
};

// A server whose queue of connections is full: it takes none, and answers no
// new one, as a server that hangs does.
class ServerPieno {
public:
    ServerPieno() {
        ascolto_ = presa_in_ascolto(0, porta_);
        sockaddr_in indirizzo{};
        indirizzo.sin_family = AF_INET;
        indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        indirizzo.sin_port = htons(static_cast<std::uint16_t>(porta_));
        // Connections that fill the queue, until one is left unanswered.
        for (int i = 0; i < 16; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            clienti_.push_back(fd);
            ::connect(fd, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo);
            pollfd attesa{fd, POLLOUT, 0};
            if (::poll(&attesa, 1, 200) == 0) return;
        }
        throw std::runtime_error("the queue did not fill");
    }
    ~ServerPieno() {
        for (int fd : clienti_) ::close(fd);
        ::close(ascolto_);
    }
    ServerPieno(const ServerPieno&) = delete;
    ServerPieno& operator=(const ServerPieno&) = delete;

    std::string server() const { return "127.0.0.1:" + std::to_string(porta_); }

private:
    int ascolto_ = -1, porta_ = 0;
    std::vector<int> clienti_;
};

}  // namespace quorvane::prova
