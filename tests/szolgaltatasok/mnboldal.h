#pragma once
// The central bank's rate page of the download tests: a year's table as the
// bank's page shows it: currency names, a label row, the units, then one row
// a day. "XAU" is no currency of the company and "EU'R" no currency name at
// all.
inline const char* const MNBTesztOldal = R"(<!DOCTYPE html>
<html lang="hu">
<head><meta charset="utf-8"><title>Árfolyam-lekérdezés</title></head>
<body>
<div class="content">
	<table class="pricetable" id="arfolyamok">
		<thead>
			<tr>
				<th></th>
				<th class="head">EUR</th>
				<th class="head">JPY</th>
				<th class="head">XAU</th>
				<th class="head">EU'R</th>
			</tr>
			<tr>
				<th></th>
				<th class="subhead">Egység</th>
				<th class="subhead">Egység</th>
				<th class="subhead">Egység</th>
				<th class="subhead">Egység</th>
			</tr>
			<tr>
				<th></th>
				<th class="unit">1</th>
				<th class="unit">100</th>
				<th class="unit">1</th>
				<th class="unit">1</th>
			</tr>
		</thead>
		<tbody>
			<tr>
				<td class="date">2024. január 2., kedd</td>
				<td class="value">379,36</td>
				<td class="value">1 234,56</td>
				<td class="value">22 000,00</td>
				<td class="value">1,00</td>
			</tr>
			<tr>
				<td class="date">2024. május 31., péntek</td>
				<td class="value">389,44</td>
				<td class="value"></td>
				<td class="value">25 000,00</td>
				<td class="value">1,00</td>
			</tr>
		</tbody>
	</table>
</div>
</body>
</html>
)";
