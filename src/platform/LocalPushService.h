#pragma once

#include <optional>

#include "platform/PushService.h"

namespace mirea {

/// A push service that lives in this process: it is told how the user answers, and which notifications are opened.
class LocalPushService : public QObject, public PushService {
public:
    struct Behaviour {
        bool isSupported = true;
        /// The user's answer to the request for authorisation; NotDetermined leaves it unanswered.
        Authorisation answer = Authorisation::Authorised;
        /// Registration fails without one.
        QString token{};
    };

    explicit LocalPushService(Behaviour initial) : behaviour(std::move(initial)) {}

    bool isSupported() const override { return behaviour.isSupported; }
    bool isServiceSupported(std::string_view service) const override;
    void setUp(const PushSetup& setup) override { _setup = setup; }
    Authorisation authorisationStatus() const override { return _authorisation; }
    void requestAuthorisation() override;
    void registerDevice() override;

    // The device's side.
    const std::optional<PushSetup>& setup() const { return _setup; }
    void setAuthorisation(Authorisation status);
    void openNotification(const QString& payload, bool inForeground = true);
    void setLaunchNotification(const QString& payload) { _launchPayload = payload; }

    Behaviour behaviour;

private:
    std::optional<PushSetup> _setup;
    Authorisation _authorisation = Authorisation::NotDetermined;
    std::optional<QString> _launchPayload;
};

}  // namespace mirea
