/*
 * Opens the account dialog for a login and answers a payment with only a toast.
 */
#include "Platform/PlatformLocal.h"

#include "Platform/PlatformHost.h"

namespace game {

void PlatformLocal::doLogin() {
    get<PlatformHost>().showAccountDialog();
}

void PlatformLocal::pay(const Order&) {
    get<PlatformHost>().toast("Nicht möglich in lokalen Typ Servern zu bezahlen.");
}

}  // namespace game
