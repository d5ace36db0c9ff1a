// Digests begun ahead of time: each is taken only for its own password.
#include "sina_parola_ozeti.h"

#include "accounts/ParolaÖzeti.h"

#include <QTest>

void SinaParolaOzeti::ondenBaslananlar()
{
    const QString a = QStringLiteral("birinci parola"), b = QStringLiteral("ikinci parola");
    ParolaÖzeti::ÖndenOluştur(a, 0);
    ParolaÖzeti::ÖndenOluştur(b, 1);
    ParolaÖzeti::ÖndenOluştur(a, 1);
    // Taken in another order than begun, and once more than begun.
    const QString ob = ParolaÖzeti::Oluştur(b), oa1 = ParolaÖzeti::Oluştur(a), oa2 = ParolaÖzeti::Oluştur(a),
                  oa3 = ParolaÖzeti::Oluştur(a);
    QVERIFY(oa1 != oa2 && oa2 != oa3 && oa1 != oa3);   // each its own salt
    const QString baştan = ParolaÖzeti::Oluştur(QStringLiteral("üçüncü"));
    for (const QString &özet : {oa1, oa2, oa3})
        QVERIFY(ParolaÖzeti::Doğrula(özet, a) && !ParolaÖzeti::Doğrula(özet, b));
    QVERIFY(ParolaÖzeti::Doğrula(ob, b) && !ParolaÖzeti::Doğrula(ob, a));

    // A check begun ahead answers for its own pair only.
    ParolaÖzeti::ÖndenDoğrula(baştan, a, 0);
    ParolaÖzeti::ÖndenDoğrula(baştan, QStringLiteral("üçüncü"), 1);
    QVERIFY(!ParolaÖzeti::Doğrula(baştan, a));
    QVERIFY(!ParolaÖzeti::Doğrula(baştan, QStringLiteral("ÜÇÜNCÜ")));
    QVERIFY(ParolaÖzeti::Doğrula(baştan, QStringLiteral("üçüncü")));
}

QTEST_GUILESS_MAIN(SinaParolaOzeti)
