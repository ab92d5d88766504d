/*
 * Builds the comment header that opens every sample, either from a given author and date or from a
 * randomly drawn author and today's date.
 */
#include "model/SampleHeader.h"

#include <QLocale>
#include <QRandomGenerator>

namespace vexlo {

QString sampleHeader(QStringView author, QDate date) {
  return QStringLiteral("//\n// Person.swift\n//\n// Created by ") + author.toString() +
         QStringLiteral(" on ") + QLocale().toString(date, u"dd/MM/yyyy") +
         QStringLiteral("\n//\n\nimport Foundation");
}

QString sampleHeader() {
  // bounded(n) yields 0 through n - 1, so the draw is always a valid index.
  const auto author =
      sampleAuthors[QRandomGenerator::system()->bounded(static_cast<quint32>(sampleAuthors.size()))];
  return sampleHeader(QStringView(author.data(), static_cast<qsizetype>(author.size())),
                      QDate::currentDate());
}

}  // namespace vexlo
