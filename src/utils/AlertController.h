#pragma once

#include "networkutil/AbstractNetworkController.h"

namespace mirea {

/// Every message box of the app. Each button clicks, closes its alert, and then has its effect.
class AlertController {
public:
    /// Shows the server's error text, if the controller's answer holds one. True means that the caller must stop.
    static bool checkSuspendIsNecessaryForErrorTxtFromServerCallback(const AbstractNetworkController& controller);

    /// 0001: no network. Its button sends the request again.
    static void displayNetworkAlert(AbstractNetworkController& controller, const Endpoint& endpoint,
                                    const Record& fields);
    /// 0003: transport failure. The first goes back one screen; with the second the user stays.
    static void displayIOErrorAlert();
    static void displayIOErrorAlert2();
    /// An unreadable answer: 0004 goes back one screen; with 0011 and the token check's 0010 the user stays.
    static void displayIregalCallbackAlet();
    static void displayIregalCallbackAlet2();
    static void displayIregalCallbackAlet3();
    /// 0005: a second application. Goes back one screen.
    static void displayRejectTrialApplicationAlert();
    /// 0006: a search with nothing chosen.
    static void displayNoSearchRefinmentAlert();
    /// 0007 and 0008: no position. Both go back one screen.
    static void displayNoGeoLocationFunctionAlert();
    static void displayGeoLocationServiceOffAlert();
    /// 0009: the server rejects the identity. It leads only to the reset of all local data.
    static void displayUuidAbnormalAlert();
    static void displayLocalDataResetConfirm();

    /// Offers two map services for the address of the unit being viewed.
    static void displaySelectMapConfirm();
    static void displayAppVirsion();
    /// Asks before a notification takes the user away from what they have typed.
    static void displayPushNotificationScreenTransitionAlert();
    /// The update prompt.
    static void displayAppVerNotReachRequirementAlert();
};

}  // namespace mirea
