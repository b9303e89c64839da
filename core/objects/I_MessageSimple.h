#pragma once
// The one entry point of simple message boxes (information, confirmation,
// question, message that closes itself). It draws nothing: it hands the
// request to the handler on top of the stack registered in the extension
// registry. Off the main thread nothing is shown and the answer is "yes".

#include "platform/rtl/Interface.h"

#include <QtCore/QString>
#include <cstdint>

namespace vsm {

struct IGestionMessageSimple : IInterface {
    static constexpr TGUID IID = "{EA0808FA-1677-44C4-83C8-C5A7B6E6B68E}"_guid;
    // Answers a modal result. AAfficher false: shows nothing and answers the
    // handler's default. AGenre: 0 and 3 information, 1 confirmation, 4 a
    // form-style box, other values a generic box. ABoutons: bit i stands for
    // the i-th button of the handler's list. AControle: a control to show in the
    // box (null for none). AAjusterLargeur: widen the box to its longest line.
    // AOption is the handler's own.
    virtual int32_t AfficherMessage(bool AAfficher, const QString& AMessage, const QString& ATitre, uint8_t AGenre,
                                    uint8_t ABoutons, void* AControle, bool AAjusterLargeur, uint8_t AOption) = 0;
    // A message that closes itself after ADelai milliseconds.
    virtual void AfficherMessageAvecDelai(const QString& AMessage, const QString& ATitre, int32_t ADelai,
                                          uint8_t AGenre, uint8_t ABoutons, uint8_t AOption) = 0;
    virtual bool Indicateur() = 0;
};

// The stack of handlers: messages go to the handler on top.
struct IPileGestionMessageSimple : IGestionMessageSimple {
    static constexpr TGUID IID = "{14D6721D-98EB-431A-AE2A-FBA1A83AA75E}"_guid;
    virtual void Empiler(IGestionMessageSimple* AGestion) = 0;
    virtual void Depiler() = 0;
};

namespace I_MessageSimple {

// The "yes" and "no" answers.
inline constexpr int32_t cOui = 6;
inline constexpr int32_t cNon = 7;

// The registered stack on the main thread; null when none is registered or
// when called from another thread.
IPtr<IPileGestionMessageSimple> PileGestionMessageSimple();

// The top handler's answer, or cOui when there is no stack. A failure of the
// handler reaches the caller.
int32_t AfficherMessage(bool AAfficher, const QString& AMessage, const QString& ATitre, uint8_t AGenre,
                        uint8_t ABoutons, void* AControle, bool AAjusterLargeur, uint8_t AOption);
// A yes/no question; compare the answer with cOui.
int32_t PoserQuestion(const QString& AQuestion, const QString& ATitre);
int32_t AfficherAvertissement(const QString& AMessage);
// Does nothing when there is no stack.
void AfficherMessageAvecDelai(const QString& AMessage, const QString& ATitre, int32_t ADelai, uint8_t AGenre,
                              uint8_t ABoutons, uint8_t AOption);

} // namespace I_MessageSimple

} // namespace vsm
