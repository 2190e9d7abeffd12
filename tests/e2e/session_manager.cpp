// A minimal X session manager for the desktop tests: one client, one log-off.
//
//   session_manager ADDRESS_FILE
//
// Listens for XSMP clients and writes the value of SESSION_MANAGER to
// ADDRESS_FILE. Each line on standard input is a command to every
// registered client:
//   logout       save yourself for a shut-down, any interaction allowed, as
//                a desktop asks when the user logs off; a request to
//                interact is granted;
//   logout-none  the same with no interaction allowed, as a desktop that
//                shuts down without asking;
//   die          end now, as the session manager tells its clients once
//                the log-off goes on.
// Every step goes to standard output, one line each:
//   registered, interact-request, interact-done cancel=N,
//   save-yourself-done success=N, closed
// It exits when standard input closes.

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<SmsConn> Clients;
std::vector<IceConn> Connections;

void Say(const std::string& Line) {
    std::printf("%s\n", Line.c_str());
    std::fflush(stdout);
}

Bool AnyHost(char*) {
    return True; // the tests' own machine, reached through a private socket
}

Status RegisterClient(SmsConn Client, SmPointer, char*) {
    char* id = SmsGenerateClientID(Client);
    const Status accepted = SmsRegisterClientReply(Client, id);
    std::free(id);
    Clients.push_back(Client);
    Say("registered");
    return accepted;
}

void InteractRequest(SmsConn Client, SmPointer, int) {
    Say("interact-request");
    SmsInteract(Client);
}

void InteractDone(SmsConn, SmPointer, Bool Cancel) {
    Say("interact-done cancel=" + std::to_string(Cancel ? 1 : 0));
}

void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void SaveYourselfPhase2Request(SmsConn Client, SmPointer) {
    SmsSaveYourselfPhase2(Client);
}

void SaveYourselfDone(SmsConn, SmPointer, Bool Success) {
    Say("save-yourself-done success=" + std::to_string(Success ? 1 : 0));
}

void CloseConnection(SmsConn Client, SmPointer, int Count, char** Reasons) {
    SmFreeReasons(Count, Reasons);
    std::erase(Clients, Client);
    IceConn connection = SmsGetIceConnection(Client);
    SmsCleanUp(Client);
    IceSetShutdownNegotiation(connection, False);
    IceCloseConnection(connection);
    std::erase(Connections, connection);
    Say("closed");
}

void SetProperties(SmsConn, SmPointer, int Count, SmProp** Properties) {
    for (int i = 0; i < Count; ++i)
        SmFreeProperty(Properties[i]);
    std::free(Properties);
}

void DeleteProperties(SmsConn, SmPointer, int Count, char** Names) {
    for (int i = 0; i < Count; ++i)
        std::free(Names[i]);
    std::free(Names);
}

void GetProperties(SmsConn Client, SmPointer) {
    SmsReturnProperties(Client, 0, nullptr);
}

Status NewClient(SmsConn, SmPointer, unsigned long* Mask, SmsCallbacks* Callbacks, char**) {
    *Mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
            SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
            SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    Callbacks->register_client.callback = RegisterClient;
    Callbacks->interact_request.callback = InteractRequest;
    Callbacks->interact_done.callback = InteractDone;
    Callbacks->save_yourself_request.callback = SaveYourselfRequest;
    Callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
    Callbacks->save_yourself_done.callback = SaveYourselfDone;
    Callbacks->close_connection.callback = CloseConnection;
    Callbacks->set_properties.callback = SetProperties;
    Callbacks->delete_properties.callback = DeleteProperties;
    Callbacks->get_properties.callback = GetProperties;
    return 1;
}

// A client that vanished without closing its session: forget it, and go on.
void ConnectionBroken(IceConn Connection) {
    if (std::erase(Connections, Connection) == 0)
        return; // closed properly inside the messages just processed
    std::erase_if(Clients, [Connection](SmsConn Client) {
        if (SmsGetIceConnection(Client) != Connection)
            return false;
        SmsCleanUp(Client);
        return true;
    });
    IceSetShutdownNegotiation(Connection, False);
    IceCloseConnection(Connection);
    Say("closed");
}

// The library's own handler ends the process on a broken connection.
void IgnoreIOError(IceConn) {}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: session_manager ADDRESS_FILE\n");
        return 2;
    }
    IceSetIOErrorHandler(IgnoreIOError);
    char error[256] = "";
    if (!SmsInitialize("moonleaf-tests", "1.0", NewClient, nullptr, AnyHost, sizeof error, error)) {
        std::fprintf(stderr, "session_manager: %s\n", error);
        return 1;
    }
    int count = 0;
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&count, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "session_manager: %s\n", error);
        return 1;
    }
    for (int i = 0; i < count; ++i)
        IceSetHostBasedAuthProc(listeners[i], AnyHost);
    char* address = IceComposeNetworkIdList(count, listeners);
    const std::string temporary = std::string(argv[1]) + ".tmp";
    if (FILE* file = std::fopen(temporary.c_str(), "w")) {
        std::fputs(address, file);
        std::fclose(file);
        std::rename(temporary.c_str(), argv[1]); // never seen half written
    }
    std::free(address);

    std::string input;
    for (;;) {
        std::vector<pollfd> watched{{STDIN_FILENO, POLLIN, 0}};
        for (int i = 0; i < count; ++i)
            watched.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
        for (IceConn connection : Connections)
            watched.push_back({IceConnectionNumber(connection), POLLIN, 0});
        if (poll(watched.data(), watched.size(), -1) < 0)
            return 1;
        if (watched[0].revents != 0) {
            char buffer[256];
            const auto n = read(STDIN_FILENO, buffer, sizeof buffer);
            if (n <= 0)
                return 0;
            input.append(buffer, static_cast<std::size_t>(n));
            for (auto end = input.find('\n'); end != std::string::npos; end = input.find('\n')) {
                const std::string command = input.substr(0, end);
                if (command == "logout" || command == "logout-none") {
                    const int style =
                        command == "logout" ? SmInteractStyleAny : SmInteractStyleNone;
                    for (SmsConn client : Clients)
                        SmsSaveYourself(client, SmSaveBoth, True, style, False);
                } else if (command == "die") {
                    for (SmsConn client : Clients)
                        SmsDie(client);
                }
                input.erase(0, end + 1);
            }
        }
        for (int i = 0; i < count; ++i) {
            if (watched[1 + i].revents == 0)
                continue;
            IceAcceptStatus status;
            if (IceConn connection = IceAcceptConnection(listeners[i], &status))
                Connections.push_back(connection);
        }
        const auto known = Connections; // callbacks may close some
        for (std::size_t i = 0; i < known.size(); ++i) {
            if (watched[1 + count + i].revents == 0)
                continue;
            if (IceProcessMessages(known[i], nullptr, nullptr) != IceProcessMessagesSuccess)
                ConnectionBroken(known[i]);
        }
    }
}
