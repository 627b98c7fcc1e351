#pragma once

#include <vector>

#include "Model/MailRecord.h"
#include "standin/Character.h"

namespace standin {

/// Gives the mail its id and puts it on top. A full mailbox loses its oldest mail that has nothing to claim.
void sendMail(Character& recipient, MailRecord mail);
/// Newest first.
std::vector<MailRecord> mailOf(const Character& owner);
/// Takes a mail out of the mailbox; refuses when it is not there.
MailRecord takeMail(Character& owner, Int mid);

void sendWelcomeMail(Character& newcomer);
/// One mail of each kind.
void giveSampleMail(Character& owner, Int now);

}  // namespace standin
